// Small helpers on the page's elements. Text or an attribute written again
// with what it already says still makes the browser restyle and lay out the
// page in the next frame, so nothing is written that would not change.
Torlinen.dom = (function () {
  const $ = (id) => document.getElementById(id);

  function schreibeText(element, text) {
    if (element.textContent !== text) element.textContent = text;
  }

  function schreibeAttribut(element, name, text) {
    if (element.getAttribute(name) !== text) element.setAttribute(name, text);
  }

  function schreibeWert(element, wert) {
    const text = String(wert);
    if (element.value !== text) element.value = text;
  }

  function schreibeStil(element, eigenschaft, text) {
    if (element.style[eigenschaft] !== text) element.style[eigenschaft] = text;
  }

  return { $, schreibeText, schreibeAttribut, schreibeWert, schreibeStil };
})();
