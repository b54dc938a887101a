// The drawing area's context menu: a right click, a finger held on the
// figure, or the menu key opens the desktop's menu of the figure; its
// entries do what the keys do.
Torlinen.menue = function (k) {
  const { $ } = Torlinen.dom;
  const canvas = $("figur");
  const menue = $("kontextmenue");
  const eintraege = [...menue.querySelectorAll("button")];
  let vorMenue = null;

  function oeffne(x, y) {
    const o = k.leiste.optionen();
    menue.querySelector('[data-aktion="schwarzweiss"]').setAttribute("aria-checked", String(o.schwarzweiss));
    menue.querySelector('[data-aktion="spirale"]').setAttribute("aria-checked", String(o.spirale));
    menue.querySelector('[data-aktion="verfolgung"]').setAttribute("aria-checked", String(o.verfolgung));
    menue.querySelector('[data-aktion="beamer"]').setAttribute("aria-checked", String(o.beamer));
    vorMenue = document.activeElement;
    menue.hidden = false;
    const b = menue.offsetWidth, h = menue.offsetHeight;
    menue.style.left = Math.max(0, Math.min(x, window.innerWidth - b)) + "px";
    menue.style.top = Math.max(0, Math.min(y, window.innerHeight - h)) + "px";
    eintraege[0].focus();
  }

  function schliesse() {
    if (menue.hidden) return;
    menue.hidden = true;
    if (vorMenue && vorMenue.focus) vorMenue.focus();
  }

  canvas.addEventListener("contextmenu", (e) => {
    e.preventDefault();
    let x = e.clientX, y = e.clientY;
    // The menu key: beside the figure's corner.
    if (!x && !y) { const r = canvas.getBoundingClientRect(); x = r.left + 20; y = r.top + 20; }
    oeffne(x, y);
  });
  const aktionen = {
    kopieren: () => k.dateien.kopiere(),
    speichern: () => k.dateien.speichere(),
    drucken: () => k.dateien.drucke(),
    animation: () => k.dateien.speichereAnimation(),
    arbeitsblatt: () => k.blatt.oeffne(),
    beamer: () => $("beamer").click(),
    schwarzweiss: () => $("schwarzweiss").click(),
    spirale: () => $("spirale").click(),
    verfolgung: () => $("verfolgung").click(),
    hilfe: () => k.hilfe.zeige(),
    zuruecksetzen: () => k.unterricht.setzeZurueck(),
    schrittvor: () => k.unterricht.schritt(true),
    schrittzurueck: () => k.unterricht.schritt(false),
  };
  menue.addEventListener("click", (e) => {
    const knopf = e.target.closest("button");
    if (!knopf) return;
    schliesse();
    aktionen[knopf.dataset.aktion]();
  });
  menue.addEventListener("keydown", (e) => {
    const i = eintraege.indexOf(document.activeElement);
    if (e.key === "ArrowDown" || e.key === "ArrowUp") {
      e.preventDefault();
      const n = eintraege.length;
      eintraege[(i + (e.key === "ArrowDown" ? 1 : n - 1)) % n].focus();
    } else if (e.key === "Escape" || e.key === "Tab") {
      e.preventDefault();
      e.stopPropagation();
      schliesse();
    }
  });
  document.addEventListener("pointerdown", (e) => { if (!menue.contains(e.target)) schliesse(); }, true);
  // A menu a finger opened may leave the keys elsewhere: Escape closes it wherever they are.
  document.addEventListener("keydown", (e) => {
    if (e.key !== "Escape" || menue.hidden) return;
    e.preventDefault();
    e.stopPropagation();
    schliesse();
  }, true);

  return {};
};
