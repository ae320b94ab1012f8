"""The certificate bundle the shell trusts inside the harness: the system's plus the test authority.

The shell runs in a private mount namespace in which this bundle is bind-mounted over the system
bundle, where the engine's TLS backend (glib-networking with GnuTLS) reads its trust anchors. The
machine's own bundle is never changed.
"""

import pathlib

SYSTEM_BUNDLE = pathlib.Path("/etc/ssl/certs/ca-certificates.crt")


def make_trust_bundle(authority: pathlib.Path, directory: pathlib.Path) -> pathlib.Path:
    bundle = directory / "ca-certificates.crt"
    system = SYSTEM_BUNDLE.read_bytes() if SYSTEM_BUNDLE.exists() else b""
    bundle.write_bytes(system.rstrip(b"\n") + b"\n" + authority.read_bytes())
    return bundle
