// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the page needs to know of the device it runs on.

// Apple's systems: an iPhone or iPad (every browser there is Safari's engine;
// an iPad may call itself a Mac, but has a touch screen), or Safari on a Mac.
// WebKit on Linux calls itself Safari too, but is none of them.
const agent = navigator.userAgent;
export const apple = /iPhone|iPad|iPod/.test(agent) ||
  (/Macintosh/.test(agent) && (navigator.maxTouchPoints > 1 ||
   (/Safari\//.test(agent) && !/Chrome\/|Chromium\/|Edg\//.test(agent))));

// The game installed as an app, in a window of its own.
export const installed = () => matchMedia('(display-mode: standalone)').matches || navigator.standalone === true;

// Where Qt puts its input for the on-screen keyboard inside the game's canvas:
// Qt's own test, by the platform the browser names (Apple's systems and
// Windows), on a touch screen, the only kind Qt makes that input for.
export const keyboardInCanvas = /Mac|iPhone|Win32/.test(navigator.platform || '') && navigator.maxTouchPoints > 0;
