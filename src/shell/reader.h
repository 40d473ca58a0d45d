// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader finds in the game's windows, written out for a page
// that has no bridge of its own to the browser's: the page builds hidden
// elements from it with the same roles and names, and follows the focus.
#include <QByteArray>
#include <QObject>
#include <functional>
#include <memory>

namespace Reader {

// Every visible window and what a player reaches in it, as a JSON list of
// nodes: {"id", "role" (a WAI-ARIA role, "" for plain text), "name",
// "value", "focused", "selected", "disabled", "expanded", "items"}. A node's id
// stays the same while its widget lives.
QByteArray describe();

// Hands `tell` a new description each time one may have changed (a key, a
// click, a window shown or hidden, the focus moved), once that event's
// handler is done, and only when it differs from the last; the first as
// soon as the event loop runs. It watches for as long as the object it
// returns lives.
std::unique_ptr<QObject> follow(std::function<void(const QByteArray &description)> tell);

} // namespace Reader
