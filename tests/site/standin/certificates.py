"""A throwaway certificate authority and one server certificate, made with the openssl CLI."""

import dataclasses
import pathlib
import subprocess


@dataclasses.dataclass(frozen=True)
class Certificates:
    authority: pathlib.Path
    certificate: pathlib.Path
    key: pathlib.Path


def _openssl(*arguments: str) -> None:
    subprocess.run(["openssl", *arguments], check=True, capture_output=True, timeout=60)


def make_certificates(directory: pathlib.Path, hosts: list[str]) -> Certificates:
    """Makes a test authority and a leaf for every name in hosts, each also as a wildcard."""
    directory.mkdir(parents=True, exist_ok=True)
    authority_key = directory / "authority.key"
    authority = directory / "authority.pem"
    key = directory / "server.key"
    request = directory / "server.csr"
    certificate = directory / "server.pem"
    extensions = directory / "server.ext"

    _openssl("req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
             "-keyout", str(authority_key), "-out", str(authority), "-days", "2",
             "-subj", "/CN=Vivi World stand-in test authority",
             "-addext", "basicConstraints=critical,CA:TRUE",
             "-addext", "keyUsage=critical,keyCertSign,cRLSign")
    _openssl("req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
             "-keyout", str(key), "-out", str(request), "-subj", f"/CN={hosts[0]}")
    names = [name for host in hosts for name in (f"DNS:{host}", f"DNS:*.{host}")]
    extensions.write_text(
        "basicConstraints=CA:FALSE\n"
        "keyUsage=critical,digitalSignature,keyEncipherment\n"
        "extendedKeyUsage=serverAuth\n"
        f"subjectAltName={','.join(names)}\n")
    _openssl("x509", "-req", "-in", str(request), "-CA", str(authority), "-CAkey", str(authority_key),
             "-CAcreateserial", "-out", str(certificate), "-days", "2", "-extfile", str(extensions))
    return Certificates(authority=authority, certificate=certificate, key=key)
