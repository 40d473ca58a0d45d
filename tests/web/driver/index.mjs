// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One way to drive a browser for the flows, whatever its engine:
//   launch(engine, { width, height, language }) -> browser, whose list of
//            languages is `language` alone (default 'ru': the flows read the
//            game's Russian unless they ask for another)
//   browser: openPage(url, { before, window }), close(), onDialog(answer), dialogs,
//            setPermission(name, state, origin), downloadTo(dir), version()
//   page: go, reload, eval, until, screenshot, key, type, click, tap,
//         setFiles, front, close, console
// Each engine's file holds only what differs: how it starts, how input
// reaches it, and its quirks.
export const engines = ['chromium', 'firefox', 'webkit'];

export async function launch(engine, options) {
  if (!engines.includes(engine))
    throw new Error(`no engine "${engine}": one of ${engines.join(', ')}`);
  const { launch: start } = await import(`./${engine}.mjs`);
  return start(options);
}
