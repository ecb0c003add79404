#pragma once
// The program's one identifier maker: new pages, elements, pictures and files of the document are
// named with it.

#include <QString>

// A new random UUID as text without braces (36 characters with hyphens).
QString createUuidString();
