// The lines over the figure, from the core's numbers: the arm the eye
// follows and the beetles' pursuit curves, antialiased, as the desktop
// paints them, at `massstab` device pixels to the core's one.
Torlinen.spirale = function (k) {
  function zeichneArm(ctx, s) {
    if (s.kurve.length < 2) return;
    ctx.strokeStyle = s.farbe;
    ctx.lineWidth = s.breite;
    ctx.beginPath();
    ctx.moveTo(s.kurve[0], s.kurve[1]);
    for (let i = 2; i < s.kurve.length; i += 2) ctx.lineTo(s.kurve[i], s.kurve[i + 1]);
    ctx.stroke();
    for (let i = 0; i < s.kette.length; i += 2) {
      ctx.beginPath();
      ctx.arc(s.kette[i], s.kette[i + 1], s.radius, 0, 2 * Math.PI);
      ctx.stroke();
    }
  }

  function zeichneVerfolgung(ctx, v) {
    ctx.strokeStyle = v.farbe;
    ctx.lineWidth = v.breite;
    for (const kurve of v.kurven) {
      if (kurve.length < 4) continue;
      ctx.beginPath();
      ctx.moveTo(kurve[0], kurve[1]);
      for (let i = 2; i < kurve.length; i += 2) ctx.lineTo(kurve[i], kurve[i + 1]);
      ctx.stroke();
    }
  }

  // Whether anything is drawn over the core's picture.
  function an() {
    const o = k.leiste.optionen();
    return o.spirale || o.verfolgung;
  }

  // `film`: an animation's frame instead of the figure on screen, with its
  // arm's numbers and its curves (each null where they are off).
  function zeichne(ctx, massstab, film = null) {
    const o = k.leiste.optionen();
    const arm = film ? film.arm : o.spirale && k.kern.spirale();
    const verfolgung = film ? film.verfolgung : o.verfolgung && k.kern.verfolgung();
    ctx.save();
    ctx.imageSmoothingEnabled = true;
    ctx.scale(massstab, massstab);
    ctx.lineJoin = "round";
    ctx.lineCap = "round";
    if (arm) zeichneArm(ctx, arm);
    // The thinner curves over the wider arm, so that both stay in sight.
    if (verfolgung) zeichneVerfolgung(ctx, verfolgung);
    ctx.restore();
  }
  return { zeichne, an };
};
