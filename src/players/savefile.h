// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The card mask, its scrambler and the player's save file.
#include <QByteArray>
#include <QString>
#include <functional>

#include "../module1.h"

// Part of the file format: changing any of these makes every existing save unreadable.
namespace SaveFormat {
constexpr int StartOffset = 17;
constexpr int HeaderOffset = 23;
constexpr int CounterCeiling = 137;
constexpr int RestartValue = 61;
constexpr int MaxNameLength = 128;
} // namespace SaveFormat

inline const QByteArray InitialMask = QByteArrayLiteral("111100000000000000000000000000000000");

QByteArray CardsToMask(const Module1 &m);

// The save text for a mask, or empty for an empty mask or a name length outside 1..128.
QByteArray ScrambleSave(Int16 nameLength, const QByteArray &mask, RandomSource &rnd);

enum class DecodeError { None, BadInput, Empty, FillerTooLong, CodeOutOfRange };
struct Decoded {
    QByteArray mask;
    DecodeError error = DecodeError::None;
};
Decoded decodeSave(Int16 nameLength, const QByteArray &text);
// The mask of a save text, or empty when the text cannot be decoded.
QByteArray UnscrambleSave(Int16 nameLength, const QByteArray &text);

// --- the file on disk ---

QString saveFolder();                    // "save", below the working directory
QString savePath(const QString &name);   // "save/" + name + ".sav"
Int16 nameLengthOf(const QString &name); // the character count, overflow-checked

// Creates the save folder when it is missing; an error message or empty.
QString ensureSaveFolder();

struct ReadResult {
    QByteArray mask;
    QString error; // empty on success
};
ReadResult readSave(const QString &name);
// What readSave makes of a file's bytes: the first line, unscrambled for the name.
ReadResult decodeSaveFile(const QString &name, const QByteArray &bytes);
// Why a file's bytes hold no collection for the name, or empty when they do
// (the mask then goes to `mask`).
QString collectionProblem(const QString &name, const QByteArray &bytes, QByteArray *mask = nullptr);

// A decoded file holds a collection when its first 36 characters are each
// "0" or "1"; anything after them is left over from a longer earlier save.
bool isCollection(const QByteArray &mask);

// The longest file name the file systems take, in bytes.
constexpr int MaxFileNameBytes = 255;
// Whether a save file of this name leaves room for its temporary file beside it.
bool tempNameFits(const QString &fileName);
// How many characters a new player's name must lose for its saves to be
// written safely; 0 when it fits.
int nameExcess(const QString &name);

// Writes the save text of the mask durably; an error message or empty.
// Bytes of a longer earlier file beyond the new text are kept, as the format expects.
QString writeSave(const QString &name, const QByteArray &mask, RandomSource &rnd);

// Writes a whole save file as it came from elsewhere, durably and exactly (no
// bytes of an earlier file stay); an error message or empty.
QString writeSaveFile(const QString &name, const QByteArray &bytes);

// Fault injection for tests: called before each step of a save; a non-zero
// errno value makes that step fail as the system call would.
enum class SaveStep { CreateTemp, Write, Flush, Close, Rename, SyncFolder };
using SaveFaultHook = std::function<int(SaveStep)>;
void setSaveFaultHook(SaveFaultHook hook);
// For tests: the random part of each temporary file's name, six letters or
// digits; without one, the system's random source picks it.
using TempNameSource = std::function<QString()>;
void setTempNameSource(TempNameSource source);

QString describeErrno(int err);
