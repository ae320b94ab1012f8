"""The studio page grants a page the microphone alone and denies the camera, with or without the microphone.

The page asks getUserMedia for its devices; the engine's fake capture devices stand in for a camera
and a microphone, so a denial shows as NotAllowedError and not as a missing device.
"""

import unittest

from harness.studio import StudioTestCase

PATH = "/studio/media.html"


class StudioPermissions(StudioTestCase):
    def outcome(self, query: str) -> tuple[str, str]:
        mark = self.site.mark()
        self.start_studio(f"{PATH}?{query}")
        report = self.wait_for_report(PATH, phase="media", after=mark)
        return report.data["outcome"], report.data["detail"]

    def test_microphone_alone_is_granted(self):
        self.assertEqual(self.outcome("audio=1"), ("granted", "audio"))

    def test_camera_alone_is_denied(self):
        self.assertEqual(self.outcome("video=1"), ("refused", "NotAllowedError"))

    def test_camera_with_microphone_is_denied(self):
        self.assertEqual(self.outcome("audio=1&video=1"), ("refused", "NotAllowedError"))


if __name__ == "__main__":
    unittest.main()
