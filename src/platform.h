// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The little that Qt's portable classes do not offer: making a file and its
// folder durable, replacing a file atomically, keeping a file size limit from
// ending the run, and whether a handler may wait. Every function with an `err`
// sets it to an errno value when it fails.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

class QFileDevice;

namespace platform {

// Whether a handler may wait in an event loop of its own (a modal dialog's
// exec()); a browser page cannot.
#ifdef Q_OS_WASM
inline constexpr bool NestedEventLoops = false;
#else
inline constexpr bool NestedEventLoops = true;
#endif

// Whether the main window follows a page that is resized or turned with the
// device, or that gives a note room beside the game, so that a screen that
// was centred, or that the new size would cut, is centred again. On a
// desktop the player sizes the window, and screens stay where they are.
#ifdef Q_OS_WASM
inline constexpr bool ScreensFollowThePage = true;
#else
inline constexpr bool ScreensFollowThePage = false;
#endif

// Whether the card pictures come after the first screen, as a file of the
// page's (in a browser), instead of being compiled into the program.
#ifdef Q_OS_WASM
inline constexpr bool PicturesFromThePage = true;
#else
inline constexpr bool PicturesFromThePage = false;
#endif

// Whether the page shows a screen reader the game's controls as elements of
// its own (a browser's canvas has none); a desktop's screen reader reads the
// windows themselves.
#ifdef Q_OS_WASM
inline constexpr bool MirrorsScreens = true;
#else
inline constexpr bool MirrorsScreens = false;
#endif

// Whether the main window tells its focus again when it has the focus back.
// Orca takes a window that becomes active for the focus until it hears of a
// focus again, which Qt sends only when the focus moves: after the name list
// closed, the name that the next key chose was not said. A reader on
// Windows asks for the focus as a window becomes active.
#if defined(Q_OS_LINUX) && !defined(Q_OS_WASM)
inline constexpr bool RetellsFocusOnActivation = true;
#else
inline constexpr bool RetellsFocusOnActivation = false;
#endif

// Flushes Qt's buffer and the system's cache of an open file to the disk.
bool syncFile(QFileDevice &file, int &err);
// Makes a rename inside the folder durable; a no-op where the system has no such step.
bool syncFolder(const QString &folder, int &err);
// Puts `from` in the place of `to` in one step, replacing `to` if it is there.
bool replaceFile(const QString &from, const QString &to, int &err);
// Past a file size limit a write fails and says so, instead of the process ending.
void ignoreFileSizeSignal();

// A browser page around the game: what it hands the game, and what it is told.
// Where there is no page, these do nothing.
struct PageAnswer {
    char kind; // 'R' refused, 'A' asks the player first, 'S' stored
    QString text;
};
// The page's "load a file from the computer": the file's name and bytes, and
// whether the player has agreed to a replacement.
using UploadHandler = std::function<PageAnswer(const QString &fileName, const QByteArray &bytes, bool replace)>;
void onUpload(UploadHandler handler);
// What an upload from the page gets: the handler's answer, or a refusal while
// the game has set none.
PageAnswer pageUpload(const QString &fileName, const QByteArray &bytes, bool replace);
// The page's "leave the game": what closing the main window does on a desktop.
void onLeave(std::function<void()> handler);
// The card pictures' file, fetched by the page: whether the game took it.
void onPictures(std::function<bool(const QByteArray &file)> handler);
// Whether a player is in play, whose match a change of language must leave alone.
void onInPlay(std::function<bool()> handler);
// The page's "Правила": the rules over the game.
void onRules(std::function<void()> handler);
// Text from an on-screen keyboard that came to the page without key events.
void onTyped(std::function<void(const QString &text)> handler);
// What a screen reader finds in the windows now (Reader::describe()), for
// the page to mirror.
void describeScreens(const QByteArray &description);
// A change on the screen that a screen reader says at once, in the page's
// live region of its own.
void say(const QString &text);
// The player has left the game; the page offers to start it again.
void announceEnd();
// The game has met an error that ends it and is saying so: the page takes in
// nothing more.
void announceFailure();

// The player's languages, best first, as BCP 47 tags: the system's (on Linux
// and in a browser, LANGUAGE when set, which the page sets from the browser's
// list); on Windows, the one kept for the game (HKCU\Software\Morvast,
// "Language") first.
QStringList preferredLanguages();

// The system's error of the last failed file call that Qt made, as an errno
// value (Windows' own codes are translated); never 0. clearError() first.
void clearError();
int lastError();

} // namespace platform
