#pragma once

namespace rt::sqlite {

// SQLite's settings for the whole process, made once before its first connection opens
// (a connection opened by other means first leaves SQLite's own): a statement's journal
// stays in memory up to 4 MiB instead of SQLite's 64 KiB. The journal keeps the pages a
// statement changes that its transaction had changed already, so that a failing statement
// can be undone alone; a document saved line by line in one transaction, each line moving
// stock through the triggers, puts some ten such pages in it per line, and past 64 KiB
// SQLite moved it to a temporary file and wrote every page of every line there.
void setUpLibrary();

} // namespace rt::sqlite
