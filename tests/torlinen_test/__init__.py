"""What the tests of the real program share: checks that count failures and
skip with exit code 77 (pruefung), a display of its own with a window manager
whose processes always end (anzeige), in the locale of a German desktop
(gebietsschema), the screen reader's view over AT-SPI (atspi), and a session
bus with a runtime folder of the test's own to run a test in (sitzungsbus). CTest puts the folder above this one on PYTHONPATH."""
