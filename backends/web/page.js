// Starts the game on the page: checks for WebAssembly, loads the first frame's font face and the
// module together, and holds main() until the face is ready so the first frame is drawn in it.
(function() {
  'use strict';
  var api = window.roomescape = window.roomescape || {};
  api.loadStartedAt = performance.now();

  function show(id) {
    var loading = document.getElementById('loading');
    if (loading) loading.hidden = true;
    document.getElementById(id).hidden = false;
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    api.failure = 'no-webassembly';
    show('nowasm');
    return;
  }

  // The same DejaVu Sans the desktop embeds, regular and bold, under one family name. Only the
  // first frame's face, the bold one cut to printable ASCII (the game's own texts are ASCII), loads
  // before the first frame (the splash's first frame writes one bold line). The two core subsets
  // load right after it, well before the first regular text; each joins the family once loaded, and
  // the later face is the one asked first, so a text in the core ranges is set in one face as before.
  // The full faces cover every other character and load only when a text needs one. Whenever a face
  // arrives the frame is drawn again.
  var CORE = '@RE_FONT_CORE@';
  var FIRST = '@RE_FONT_FIRST@';
  function complement(ranges) {
    var out = [], next = 0;
    ranges.split(',').map(function(r) {
      var p = r.replace('U+', '').split('-');
      return [parseInt(p[0], 16), parseInt(p[1] || p[0], 16)];
    }).sort(function(a, b) { return a[0] - b[0]; }).forEach(function(r) {
      if (r[0] > next) out.push('U+' + next.toString(16) + '-' + (r[0] - 1).toString(16));
      next = Math.max(next, r[1] + 1);
    });
    out.push('U+' + next.toString(16) + '-10ffff');
    return out.join(',');
  }
  var fontsUsable = typeof FontFace === 'function' && !!document.fonts;
  function redraw() {
    if (window.Module && Module.calledRun && typeof _re_redraw === 'function') _re_redraw();
  }
  // Loads fonts/FILE.ttf for RANGES and adds it to the family once it is there.
  function cutFace(file, weight, ranges) {
    var face = new FontFace('RoomEscape Sans', 'url(fonts/' + file + '.ttf)', {weight: weight, unicodeRange: ranges});
    return face.load().then(function(loaded) {
      document.fonts.add(loaded);
      redraw();
    });
  }
  function loadFonts() {
    if (!fontsUsable) return Promise.resolve(false);
    var rest = complement(CORE);
    [['DejaVuSans', 'normal'], ['DejaVuSans-Bold', 'bold']].forEach(function(f) {
      document.fonts.add(new FontFace('RoomEscape Sans', 'url(fonts/' + f[0] + '.ttf)', {weight: f[1], unicodeRange: rest}));
    });
    document.fonts.addEventListener('loadingdone', redraw);
    return cutFace('DejaVuSans-Bold-first', 'bold', FIRST).then(function() { return true; });
  }
  var fonts = loadFonts().then(function(ok) {
    api.fontsLoaded = ok;
  }, function(err) {
    api.fontsLoaded = false;
    console.warn('roomescape: fonts not loaded, using the browser\'s sans-serif: ' + err);
  });

  // What the first frame does not need is asked for once it is drawn: the core faces, the icons and
  // the manifest.
  window.addEventListener('roomescape:firstframe', function() {
    if (fontsUsable) {
      [['DejaVuSans-core', 'normal'], ['DejaVuSans-Bold-core', 'bold']].forEach(function(f) {
        cutFace(f[0], f[1], CORE).catch(function(err) {
          console.warn('roomescape: ' + f[0] + ' not loaded: ' + err);
        });
      });
    }
    [['manifest', 'manifest.webmanifest'], ['icon', 'icon-192.png'], ['apple-touch-icon', 'icon-192.png']].forEach(function(l) {
      var link = document.createElement('link');
      link.rel = l[0];
      link.href = l[1];
      if (l[0] === 'icon') link.type = 'image/png';
      document.head.appendChild(link);
    });
  }, {once: true});

  window.Module = {
    canvas: document.getElementById('game'),
    preRun: [function() {
      addRunDependency('fonts');
      fonts.then(function() { removeRunDependency('fonts'); });
    }],
    onAbort: function(what) {
      api.failure = String(what);
      show('failed');
    },
  };

  // After the game has quit, the page offers a new start: a reload, from the splash with a fresh game.
  var again = document.getElementById('again');
  if (again) again.addEventListener('click', function() { location.reload(); });

  // Phones that allow it keep the game sideways; others show the "turn your device" prompt.
  if (screen.orientation && screen.orientation.lock) screen.orientation.lock('landscape').catch(function() {});

  var script = document.createElement('script');
  script.src = 'roomescape.js';
  script.async = true;
  script.onerror = function() {
    api.failure = 'roomescape.js not loaded';
    show('failed');
  };
  document.body.appendChild(script);
})();
