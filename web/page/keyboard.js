// The keyboard reaches the two push buttons only. Tab moves the focus from one
// visible button to the next in tab order (starting at the first when none has
// it), Space and Return press the focused one. A button that disappears drops
// the focus, and then nothing holds it.

export class Keyboard {
  // buttons: [{index, node}] in tab order; visible(index) tells whether the
  // program shows the element.
  constructor(buttons, visible) {
    this.buttons = buttons;
    this.visible = visible;
  }

  // The element index of the focused button, or -1.
  focused() {
    const b = this.buttons.find((b) => b.node === document.activeElement);
    return b && this.visible(b.index) ? b.index : -1;
  }

  tab(backwards) {
    const stops = this.buttons.filter((b) => this.visible(b.index));
    if (stops.length === 0) return;
    const at = stops.findIndex((b) => b.index === this.focused());
    const next = at < 0 ? (backwards ? stops.length - 1 : 0)
                        : (at + (backwards ? stops.length - 1 : 1)) % stops.length;
    stops[next].node.focus({ preventScroll: true });
  }

  // Space or Return: a click on the focused button, the same as the mouse's.
  press() {
    const index = this.focused();
    if (index >= 0) this.buttons.find((b) => b.index === index).node.click();
  }

  dropHiddenFocus() {
    const b = this.buttons.find((b) => b.node === document.activeElement);
    if (b && !this.visible(b.index)) b.node.blur();
  }

  // The focus at load: no frame until the keyboard moves it.
  focusFirst() {
    const first = this.buttons.find((b) => this.visible(b.index));
    if (first) first.node.focus({ preventScroll: true, focusVisible: false });
  }

  // Real key presses. Space and Return reach a focused button natively and
  // click it; Tab is kept among the buttons, and a held Return does not repeat.
  // An open dialog (About, a notice) is the browser's own: there Tab goes
  // through its links and buttons as in any other dialog.
  attach(target) {
    target.addEventListener('keydown', (e) => {
      if (document.querySelector('dialog[open]')) return;
      if (e.key === 'Tab' && !e.ctrlKey && !e.altKey && !e.metaKey) {
        e.preventDefault();
        this.tab(e.shiftKey);
      } else if (e.key === 'Enter' && e.repeat) {
        e.preventDefault();
      }
    });
  }
}
