// Tests of the main window: see the test classes below.
