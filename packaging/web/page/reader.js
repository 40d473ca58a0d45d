// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game for a screen reader. The canvas shows pixels alone; the game
// describes its windows (the roles and names its desktop build gives a screen
// reader) each time they change, and this keeps hidden elements inside the
// canvas to match: the canvas's fallback content, which no browser draws.
// The canvas keeps the focus and the keys, as an application's region (a
// screen reader's browse mode leaves its keys to it), and points at the
// element of the game's own focus. What the game says of a change goes to a
// live region of its own, apart from the page's notes.
const $ = (id) => document.getElementById(id);
const canvas = $('screen');
const Prefix = 'reads-';

// The mirror's root: never editable, though the canvas is (for an
// on-screen keyboard's sake).
const root = document.createElement('div');
root.contentEditable = 'false';
canvas.append(root);
canvas.setAttribute('role', 'application');
canvas.setAttribute('aria-label', 'Morvast');

const said = document.createElement('div');
said.id = 'said';
said.className = 'unseen';
said.setAttribute('role', 'log');
said.setAttribute('aria-live', 'polite');
document.body.append(said);

const elements = new Map();

function attribute(e, name, value) {
  if (value === null || value === undefined || value === false)
    e.removeAttribute(name);
  else if (e.getAttribute(name) !== String(value))
    e.setAttribute(name, String(value));
}

// An element for a node, made once for its id and kept up to date: a
// screen reader hears of what changed, not of every element again.
function element(node) {
  const id = Prefix + node.id;
  let e = elements.get(id);
  const tag = node.role ? 'div' : 'p';
  if (!e || e.tagName.toLowerCase() !== tag) {
    e = document.createElement(tag);
    e.id = id;
    elements.set(id, e);
  }
  // A message box is a modal dialog described by its text: as an alert,
  // Chromium gave it to the screen reader three times over.
  attribute(e, 'role', node.role === 'alertdialog' ? 'dialog' : node.role || null);
  const named = ['dialog', 'alertdialog', 'listbox', 'img', 'group', 'textbox', 'combobox', 'document'].includes(node.role);
  attribute(e, 'aria-label', named ? node.name : null);
  attribute(e, 'aria-disabled', node.disabled ? 'true' : null);
  attribute(e, 'aria-selected', node.role === 'option' ? String(!!node.selected) : null);
  attribute(e, 'aria-expanded', node.role === 'combobox' ? String(!!node.expanded) : null);
  attribute(e, 'aria-readonly', node.role === 'textbox' && node.disabled ? 'true' : null);
  attribute(e, 'aria-modal', node.role === 'alertdialog' ? 'true' : null);
  const items = node.items || [];
  if (node.role === 'combobox') {
    // Its text is what is typed in it; its list, the names it offers, stands beside it.
    attribute(e, 'aria-controls', node.list ? Prefix + node.list : null);
    attribute(e, 'aria-autocomplete', 'none');
    placeText(e, node.value || '');
  } else if (node.role === 'document') {
    // A text to read (the rules): a paragraph a line, read in order.
    attribute(e, 'tabindex', '-1');
    placeLines(e, (node.value || '').split('\n').filter(Boolean));
  } else if (!items.length) {
    placeText(e, node.role === 'textbox' ? (node.value || '') : (named ? '' : node.name));
  } else {
    place(e, items);
  }
  // A message box is described by its text, which a screen reader reads as it opens.
  const text = node.role === 'alertdialog' && items.find((i) => !i.role);
  attribute(e, 'aria-describedby', text ? Prefix + text.id : null);
  return e;
}

function placeLines(e, lines) {
  if ([...e.children].map((p) => p.textContent).join('\n') === lines.join('\n'))
    return;
  e.replaceChildren(...lines.map((line) => {
    const p = document.createElement('p');
    p.textContent = line;
    return p;
  }));
}

function placeText(e, text) {
  if (e.childElementCount || e.textContent !== text)
    e.textContent = text;
}

// A combo box's list as the next of its siblings.
function beside(nodes) {
  return nodes.flatMap((node) => {
    const items = node.items ? beside(node.items) : undefined;
    if (node.role !== 'combobox' || !items?.length)
      return [{ ...node, items }];
    return [{ ...node, items: undefined, list: items[0].id }, ...items];
  });
}

// The elements of `nodes`, in their order, as the children of `parent`.
function place(parent, nodes) {
  const made = nodes.map(element);
  const kept = new Set(made);
  for (const e of [...parent.children])
    if (!kept.has(e))
      e.remove();
  made.forEach((e, i) => {
    if (parent.children[i] !== e)
      parent.insertBefore(e, parent.children[i] || null);
  });
}

// The innermost node with the game's focus: a control, or the current item
// of a list that has the focus (an empty list itself).
function focused(nodes) {
  for (const node of nodes) {
    const inner = focused(node.items || []);
    if (inner)
      return inner;
    if (node.focused && node.role !== 'dialog' && node.role !== 'alertdialog')
      return node;
  }
  return null;
}

// The canvas points at the element of the game's focus. Firefox tells a
// screen reader that a dialog became active just after the focus went into
// it, and Orca, hearing of the dialog, may take back the focus mode that the
// focus had just given it (its script for Firefox's earlier self, made on a
// change of the window's title or a prompt of the browser's, hands its
// browse mode over): the letters typed next were Orca's. So in Firefox the
// focus that first enters a screen points at the screen itself, which Orca
// reads, and only once Firefox has drawn a frame since (it tells of a change
// as it draws), and a moment has passed, at the control, whose focus Orca
// hears last. What the game describes meanwhile moves that control, not the
// moment. A message box is left as it is: it is read as it opens, and once.
const firefox = /\bFirefox\//.test(navigator.userAgent);
const entered = new WeakSet();
let pointing = false, target = null;
function pointAt(id) {
  target = id;
  if (pointing)
    return;
  const into = firefox && id && document.getElementById(id)?.closest('[role="dialog"]:not([aria-modal])');
  if (!into || entered.has(into)) {
    attribute(canvas, 'aria-activedescendant', id);
    return;
  }
  entered.add(into);
  attribute(canvas, 'aria-activedescendant', into.id);
  pointing = true;
  // Two frames, which a tab out of view never draws: then the moment alone.
  let frames = 0, moment = false;
  const done = () => {
    if (!pointing || !moment || (frames < 2 && document.visibilityState === 'visible'))
      return;
    pointing = false;
    attribute(canvas, 'aria-activedescendant', target);
  };
  const frame = () => {
    if (++frames < 2)
      requestAnimationFrame(frame);
    done();
  };
  requestAnimationFrame(frame);
  setTimeout(() => { moment = true; done(); }, 100);
}

// The focus back to the game once it has described what a change made: at
// once, a screen reader would say the focus it had before (the stake list's
// card as the exit screen opened).
let refocus = null;
export function focusGameOnceDescribed() {
  clearTimeout(refocus);
  refocus = setTimeout(() => { refocus = null; canvas.focus({ preventScroll: true }); }, 1000);
}

// The game's windows as it described them (its JSON).
let told = null;
let saidSince = false;
// Whether a key that walks a list has been pressed since the game last
// described itself.
let walked = false;
document.addEventListener('keydown', (e) => {
  if (['ArrowDown', 'ArrowUp', 'PageDown', 'PageUp'].includes(e.key))
    walked = true;
}, true);
export function mirror(description) {
  const nodes = beside(JSON.parse(description));
  place(root, nodes);
  for (const id of [...elements.keys()])
    if (!root.contains(elements.get(id)))
      elements.delete(id);
  const focus = focused(nodes);
  pointAt(focus ? Prefix + focus.id : null);
  if (refocus) {
    clearTimeout(refocus);
    refocus = null;
    canvas.focus({ preventScroll: true });
  }
  // A key that chooses the row already in view (the first Down on a list)
  // changes only its state, which no screen reader says of the focus: the
  // row is said, as the desktop game tells its focus again, unless the game
  // said what the key did itself (Space: "Выбрана карта").
  if (focus && told?.id === focus.id && !saidSince) {
    if (focus.selected && !told.selected)
      say(focus.name);
    // A name chosen in the field by Down or Up: its text changes, which a
    // screen reader says of no combo box. A name typed is not said again,
    // however many of its letters one description brings.
    else if (focus.role === 'combobox' && walked && focus.value !== told.value
             && offered(nodes, focus).includes(focus.value))
      say(focus.value);
  }
  told = focus && { id: focus.id, selected: !!focus.selected, value: focus.value };
  saidSince = false;
  walked = false;
}

// The names a combo box's list offers.
function offered(nodes, combo) {
  const find = (list) => list.flatMap((n) => (n.id === combo.list ? [n] : find(n.items || [])));
  return (find(nodes)[0]?.items || []).map((n) => n.name);
}

// What the game says of a change, a line a sentence. What one event of the
// game says is one element, so that every engine reads it whole and in
// order, and a new one, so that a saying that repeats the last is heard
// again; the next event's replaces it.
let saying = null;
export function say(text) {
  saidSince = true;
  const lines = text.split('\n');
  if (!saying) {
    saying = document.createElement('p');
    said.replaceChildren(saying);
    setTimeout(() => { saying = null; });
  } else {
    lines.unshift(saying.textContent);
  }
  saying.textContent = lines.join(' ');
}

// The page's own screens over the game (a stop, "turn the phone") say
// themselves and take the focus; the game has it back once they are gone.
// A stop is a dialog described by its reason, said in the game's live
// region, the focus on its one button: as an alert named by its reason,
// with the focus on the reason itself, Orca read it four times in Chromium
// and not at all in Firefox (a focus that leaves the game's region for the
// page is not said).
function takesFocus(view, focusOn, reason) {
  const follow = () => {
    if (!view.hidden) {
      focusOn.focus({ preventScroll: true });
      if (reason)
        say(reason.textContent);
    } else if (document.activeElement === focusOn || document.activeElement === document.body)
      canvas.focus({ preventScroll: true });
  };
  new MutationObserver(follow).observe(view, { attributes: true, attributeFilter: ['hidden'] });
  if (!view.hidden)
    follow();
}
$('turntext').tabIndex = -1;
takesFocus($('turn'), $('turntext'));
takesFocus($('stopped'), $('restart'), $('stoptext'));
