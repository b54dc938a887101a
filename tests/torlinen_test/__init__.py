"""What the tests of the real program share: checks that count failures and
skip with exit code 77 (pruefung), a display of its own with a window manager
whose processes always end (anzeige), in the locale of a German desktop
(gebietsschema), and the screen reader's view over AT-SPI (atspi). CTest puts the folder above this one on PYTHONPATH."""
