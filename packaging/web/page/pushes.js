// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the page says while a save is only in the game's memory: the first
// reason the store refused it stays in view, on a line of its own, whatever
// else the page says meanwhile, until a push has stored it.
import { line, note } from './notes.js';
import { tr } from './texts.js';

let firstFailure = '';
export function pushFailed(why) {
  firstFailure = firstFailure || why;
  line('behind', tr('Не удалось записать коллекции в хранилище браузера (%1): последнее ' +
                    'сохранение пока не сохранено, игра попробует снова. Не закрывайте страницу; скачайте файл ' +
                    'игрока, чтобы сохранить копию.', firstFailure));
}
export function pushRecovered() {
  firstFailure = '';
  line('behind', '');
  note(tr('Коллекции записаны в хранилище браузера: последнее сохранение сохранено.'));
}
