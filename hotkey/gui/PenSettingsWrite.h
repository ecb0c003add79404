#pragma once
// The end of a pen function page's save: the writes to Option.ini go out, and a file that did not
// take them is logged and told to the user with `message`, so that the page keeps its Save
// enabled and tells nobody.

class QSettings;
class QString;
class QWidget;

// True when the file took the writes.
bool penSettingsWritten(QSettings& option, QWidget* page, const QString& message);
