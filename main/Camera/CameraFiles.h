#pragma once
// Names and folders of the document camera's files: the "Camera" folder of the personal resource
// library, where the tool manager saves captures and the save dialog offers to save recordings,
// and the UUID names of a recording's files.

#include <QString>

// The data location + "/MyResources/" + the translated "Camera".
QString cameraResourceFolder();
// A new UUID in text form without "{" and "}".
QString newUuidName();
