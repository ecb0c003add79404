#pragma once
// Fixed texts of the board program's teaching tools. The tool link server reports its state through
// its error signal with these texts; the tool manager writes them to the log.

namespace Tools {

inline constexpr char kClientConnectedText[] = "new client connect success! client count:%1";
inline constexpr char kClientCountText[] = "current client count:%1";
inline constexpr char kSentText[] = "socket send data len:%1";
inline constexpr char kClientDisconnectedText[] = "socket client disconnected!";
inline constexpr char kListenErrorText[] = "server listen error!";

// Connections served at once by the tool link server; the second constructor's limit.
inline constexpr int kMaxToolClients = 30;
inline constexpr int kMaxToolClientsOfHostPort = 5;
// A tool program answers the greeting once its event loop runs; a connection that has not
// registered after this long is closed, so that idle connections never take the places of the
// tool programs. The time allows for a tool that starts slowly on a busy classroom computer (a
// curtain scales a picture of the whole screen before it reads the greeting).
inline constexpr int kRegistrationTimeoutMs = 30000;

// The camera's pictures go to the "Camera" folder of the personal resources (cameraResourceFolder),
// which the resource panel's personal tab shows.
inline constexpr char kCameraPictureName[] = "/%1.png";

// Where a camera picture is put on a new page.
inline constexpr double kNewPagePictureX = 550.0;
inline constexpr double kNewPagePictureY = 300.0;

} // namespace Tools
