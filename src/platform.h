// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The little that Qt's portable classes do not offer: making a file and its
// folder durable, replacing a file atomically, keeping a file size limit
// from ending the run, and address space for memory that is filled in large
// steps. Every function with an `err` sets it to an errno value when it fails.
#include <QString>
#include <cstddef>

class QFileDevice;

namespace platform {

// Flushes Qt's buffer and the system's cache of an open file to the disk.
bool syncFile(QFileDevice &file, int &err);
// Makes a rename inside the folder durable; a no-op where the system has no such step.
bool syncFolder(const QString &folder, int &err);
// Puts `from` in the place of `to` in one step, replacing `to` if it is there.
bool replaceFile(const QString &from, const QString &to, int &err);
// Past a file size limit a write fails and says so, instead of the process ending.
void ignoreFileSizeSignal();

// The system's error of the last failed file call that Qt made, as an errno
// value (Windows' own codes are translated); never 0. clearError() first.
void clearError();
int lastError();

// Address space that is given memory only as it is first written, and, on
// Linux, in 2 MiB pages where the system allows them: for a 436 KiB picture
// one fault instead of 107, which on a virtual machine cost more than the
// decoding. Null if the system refuses.
void *reserveMemory(std::size_t size);
// Makes part of a reserved block usable; false if the system refuses.
bool commitMemory(void *at, std::size_t size);
void releaseMemory(void *block, std::size_t size);

} // namespace platform
