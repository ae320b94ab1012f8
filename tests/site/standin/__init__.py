"""The stand-in web application for end-to-end tests of the shell."""

from .stand_in_site import StandInSite
from .sign_in import s256

__all__ = ["StandInSite", "s256"]
