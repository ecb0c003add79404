#pragma once
// The fixed names of the classroom-response panels: the roster file's elements, the pictures
// their buttons show and the texts that are not translated.

// Roster file (".cls"): element names, compared case-sensitively when read.
inline constexpr char kRosterRootElement[] = "ClassRoom";
inline constexpr char kRosterClassNameElement[] = "ClassName";
inline constexpr char kRosterGroupsElement[] = "Groups";
inline constexpr char kRosterStudentsElement[] = "Students";
inline constexpr char kRosterStudentElement[] = "Student";
inline constexpr char kRosterIdElement[] = "ID";
inline constexpr char kRosterFirstNameElement[] = "FName";
inline constexpr char kRosterLastNameElement[] = "LName";
inline constexpr char kRosterGroupElement[] = "GNo";
inline constexpr char kRosterDeviceElement[] = "DNo";
// The roster editor takes a file whose name ends in this (exactly, case-sensitive) for a roster
// file; any other name is a workbook.
inline constexpr char kRosterFileSuffix[] = ".cls";

// File dialogs of the roster editor. "*xlsx" without its dot kept: the filter as users know it.
inline constexpr char kRosterImportFilter[] = "*.cls; *.xls; *xlsx";
inline constexpr char kRosterExportWorkbookFilter[] = "(*.xls; *xlsx)";
inline constexpr char kRosterExportFileFilter[] = "(*.cls)";
// Said when a roster file cannot be opened (not translated).
inline constexpr char kRosterOpenFailed[] = "Open failed.";

// The letter-grade rows that Add makes: this text and the row's number (not translated).
inline constexpr char kLetterGradePlaceholder[] = "LAN_LETTER";

// Pictures of the buttons.
inline constexpr char kVotingKeyboardPicture[] = ":/images/Voting/keyboard.png";
inline constexpr char kVotingAddStudentPicture[] = ":/images/Voting/AddStudent.png";
inline constexpr char kVotingRemoveStudentPicture[] = ":/images/Voting/RemoveStudent.png";
inline constexpr char kVotingImportPicture[] = ":/images/Voting/Import.png";
inline constexpr char kVotingExportPicture[] = ":/images/Voting/Export.png";
inline constexpr char kVotingGoPicture[] = ":/images/Voting/Go.png";
inline constexpr char kVotingAddPicture[] = ":/images/Voting/Add.png";
inline constexpr char kVotingRemovePicture[] = ":/images/Voting/Remove.png";
inline constexpr char kVotingPausePicture[] = ":images/Voting/TimePause.png";
inline constexpr char kVotingStartPicture[] = ":images/Voting/Start.png";
// The page-question panel's tab pictures.
inline constexpr char kPageQuestionOpenPicture[] = ":images/pagesQuestionopen.png";
inline constexpr char kPageQuestionClosedPicture[] = ":images/pagesQuestionclose.png";
