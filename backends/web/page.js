// Starts the game on the page: checks for WebAssembly, loads the two font faces and the module
// together, and holds main() until the fonts are ready so the first frame is drawn in them.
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

  // The same DejaVu Sans the desktop embeds, regular and bold, under one family name. The core
  // subsets load before the first frame; the full faces cover every other character and load only
  // when a text needs one (the frame is drawn again then).
  var CORE = '@RE_FONT_CORE@';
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
  function loadFonts() {
    if (typeof FontFace !== 'function' || !document.fonts) return Promise.resolve(false);
    var rest = complement(CORE);
    var core = [];
    [['DejaVuSans', 'normal'], ['DejaVuSans-Bold', 'bold']].forEach(function(f) {
      document.fonts.add(new FontFace('RoomEscape Sans', 'url(fonts/' + f[0] + '.ttf)', {weight: f[1], unicodeRange: rest}));
      core.push(new FontFace('RoomEscape Sans', 'url(fonts/' + f[0] + '-core.ttf)', {weight: f[1], unicodeRange: CORE}));
    });
    document.fonts.addEventListener('loadingdone', function() {
      if (window.Module && Module.calledRun && typeof _re_redraw === 'function') _re_redraw();
    });
    return Promise.all(core.map(function(f) {
      return f.load().then(function(loaded) { document.fonts.add(loaded); });
    })).then(function() { return true; });
  }
  var fonts = loadFonts().then(function(ok) {
    api.fontsLoaded = ok;
  }, function(err) {
    api.fontsLoaded = false;
    console.warn('roomescape: fonts not loaded, using the browser\'s sans-serif: ' + err);
  });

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
