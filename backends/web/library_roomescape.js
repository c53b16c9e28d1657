// The page side of the web backend, linked into the module: canvas replay of encoded frames, pointer,
// resize, network, visibility and key events into the game, local storage, new windows, the wake
// lock and the closed screen. The game's exports (_re_*) are called synchronously from the handlers,
// so a page the game opens on a tap opens inside the player's own gesture.
mergeInto(LibraryManager.library, {
  $RE: {},
  $RE__postset: [
    'RE.W = 960; RE.H = 540;',  // the design canvas (platform/engine.h)
    'RE.FONT = "RoomEscape Sans";',
    // Text offsets from the anchor to the baseline, as fractions of the size (DejaVu Sans metrics:
    // ascent 1901/2048, descent 483/2048): VAlign Baseline, Middle, Top.
    'RE.VALIGN = [0, (1901 - 483) / 2 / 2048, 1901 / 2048];',
    'RE.ALIGN = ["left", "center", "right"];',
    'RE.CAP = ["butt", "round", "square"];',
    'RE.JOIN = ["miter", "round", "bevel"];',
    'RE.decoder = typeof TextDecoder !== "undefined" ? new TextDecoder("utf-8") : null;',
  ].join('\n'),

  $reWithString__deps: ['$RE'],
  // Calls fn with a pointer to `s` as a NUL-terminated UTF-8 string on the stack.
  $reWithString: function(s, fn) {
    var top = stackSave();
    try {
      var n = lengthBytesUTF8(s) + 1;
      var p = stackAlloc(n);
      stringToUTF8(s, p, n);
      return fn(p);
    } finally {
      stackRestore(top);
    }
  },

  $reColor: function(n, i) {
    return 'rgba(' + Math.round(n[i] * 255) + ',' + Math.round(n[i + 1] * 255) + ',' + Math.round(n[i + 2] * 255) +
        ',' + n[i + 3] + ')';
  },

  // Reads a PAINT at n[i]; returns [style, next index].
  $rePaint__deps: ['$reColor'],
  $rePaint: function(ctx, n, i) {
    var kind = n[i];
    if (kind === 0) return [reColor(n, i + 1), i + 5];
    var g = kind === 1 ? ctx.createLinearGradient(n[i + 1], n[i + 2], n[i + 4], n[i + 5])
                       : ctx.createRadialGradient(n[i + 1], n[i + 2], n[i + 3], n[i + 4], n[i + 5], n[i + 6]);
    var count = n[i + 7];
    i += 8;
    for (var k = 0; k < count; k++, i += 5) g.addColorStop(Math.min(1, Math.max(0, n[i])), reColor(n, i + 1));
    return [g, i];
  },

  re_js_canvas_width__deps: ['$RE'],
  re_js_canvas_width: function() { return RE.canvas ? RE.canvas.width : 0; },
  re_js_canvas_height__deps: ['$RE'],
  re_js_canvas_height: function() { return RE.canvas ? RE.canvas.height : 0; },

  // A canvas of the main one's size, for the kept picture of the start of a frame and for
  // repainting areas (backends/web/draw_encoding.h).
  $reSpare__deps: ['$RE'],
  $reSpare: function(name) {
    var c = RE[name];
    if (!c) {
      c = RE[name] = document.createElement('canvas');
      c.ctx = c.getContext('2d', {alpha: false});
    }
    if (c.width !== RE.canvas.width || c.height !== RE.canvas.height) {
      c.width = RE.canvas.width;
      c.height = RE.canvas.height;
    }
    return c;
  },

  // Copies the rectangles (x0 y0 x1 y1 from n[at]) of one canvas onto another, pixel for pixel:
  // every canvas here is opaque, so drawing over is copying ('copy' would clear the rest).
  $reCopy: function(from, to, n, at, count) {
    var ctx = to.ctx || to.getContext('2d');
    ctx.save();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.globalCompositeOperation = 'source-over';
    for (var k = 0; k < count; k++, at += 4) {
      var w = n[at + 2] - n[at], h = n[at + 3] - n[at + 1];
      ctx.drawImage(from, n[at], n[at + 1], w, h, n[at], n[at + 1], w, h);
    }
    ctx.restore();
  },

  re_js_draw__deps: ['$RE', '$rePaint', '$reColor', '$reSpare', '$reCopy'],
  re_js_draw: function(np, count, sp, slen) {
    var main = RE.ctx;
    if (!main || RE.closed) return;
    var n = HEAPF64.subarray(np >> 3, (np >> 3) + count);
    var bytes = HEAPU8.subarray(sp, sp + slen);
    var canvas = RE.canvas;
    // The frame's kind and rectangles, then its commands.
    var areas = n[0] === 2, rects = n[1], i = 2 + rects * 4;
    var ctx = main, kept = reSpare('keptCanvas'), scratch = null;
    if (areas) {
      scratch = reSpare('scratchCanvas');
      ctx = scratch.ctx;
      reCopy(kept, scratch, n, 2, rects);
    } else {
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
      ctx.fillStyle = '#000';
      ctx.fillRect(0, 0, canvas.width, canvas.height);
    }
    ctx.save();
    ctx.setTransform(canvas.width / RE.W, 0, 0, canvas.height / RE.H, 0, 0);
    ctx.globalAlpha = 1;
    ctx.beginPath();
    var depth = 0, r;
    while (i < count) {
      switch (n[i++]) {
        case 0: ctx.save(); depth++; break;
        case 1: if (depth > 0) { ctx.restore(); depth--; } break;
        case 2: ctx.transform(n[i], n[i + 1], n[i + 2], n[i + 3], n[i + 4], n[i + 5]); i += 6; break;
        case 3: ctx.globalAlpha *= n[i]; i += 1; break;
        case 4: ctx.beginPath(); break;
        case 5: ctx.moveTo(n[i], n[i + 1]); i += 2; break;
        case 6: ctx.lineTo(n[i], n[i + 1]); i += 2; break;
        case 7: ctx.bezierCurveTo(n[i], n[i + 1], n[i + 2], n[i + 3], n[i + 4], n[i + 5]); i += 6; break;
        case 8: ctx.arc(n[i], n[i + 1], Math.max(0, n[i + 2]), n[i + 3], n[i + 4], n[i + 5] !== 0); i += 6; break;
        case 9: ctx.closePath(); break;
        case 10: ctx.rect(n[i], n[i + 1], n[i + 2], n[i + 3]); i += 4; break;
        case 11:
          var evenOdd = n[i] !== 0;
          r = rePaint(ctx, n, i + 1);
          ctx.fillStyle = r[0];
          ctx.fill(evenOdd ? 'evenodd' : 'nonzero');
          i = r[1];
          break;
        case 12:
          ctx.lineWidth = n[i];
          ctx.lineCap = RE.CAP[n[i + 1]] || 'round';
          ctx.lineJoin = RE.JOIN[n[i + 2]] || 'round';
          r = rePaint(ctx, n, i + 3);
          ctx.strokeStyle = r[0];
          ctx.stroke();
          i = r[1];
          break;
        case 13: ctx.clip(); break;
        case 14:
          var size = n[i + 2];
          var off = n[i + 10], len = n[i + 11];
          var text = RE.decoder ? RE.decoder.decode(bytes.subarray(off, off + len))
                                : UTF8ArrayToString(bytes, off, len);
          ctx.font = (n[i + 9] ? 'bold ' : '') + size + 'px "' + RE.FONT + '", sans-serif';
          ctx.textAlign = RE.ALIGN[n[i + 7]] || 'left';
          ctx.textBaseline = 'alphabetic';
          ctx.fillStyle = reColor(n, i + 3);
          // Lines stack 1.2 em apart; the vertical alignment places the block as a whole.
          var lines = text.split('\n'), step = size * 1.2, va = n[i + 8];
          var base = n[i + 1] + size * (RE.VALIGN[va] || 0) - (va === 1 ? (lines.length - 1) * step / 2 : 0);
          if (size > 0 && isFinite(size)) {
            for (var l = 0; l < lines.length; l++, base += step) {
              if (lines[l]) ctx.fillText(lines[l], n[i], base);
            }
          }
          i += 12;
          break;
        case 15:  // the picture of the start, kept for the frames that repaint areas
          reCopy(canvas, kept, [0, 0, canvas.width, canvas.height], 0, 1);
          break;
        default:
          i = count;  // an unknown command: the layouts disagree; stop rather than draw garbage
          console.error('roomescape: unknown draw command');
      }
    }
    while (depth-- > 0) ctx.restore();
    ctx.restore();
    if (areas) {
      reCopy(scratch, canvas, n, 2, rects);
      window.roomescape.areaFrames++;
    }
    if (!RE.firstFrameAt) {
      RE.firstFrameAt = performance.now();
      window.roomescape.firstFrameAt = RE.firstFrameAt;
      document.documentElement.classList.add('running');
      window.dispatchEvent(new Event('roomescape:firstframe'));
    }
    window.roomescape.frames++;
  },

  re_js_cursor__deps: ['$RE'],
  re_js_cursor: function(mode) {
    if (RE.canvas) RE.canvas.style.cursor = mode === 1 ? 'pointer' : mode === 2 ? 'none' : 'default';
  },

  re_js_max_touch_points: function() { return navigator.maxTouchPoints || 0; },
  re_js_coarse_pointer: function() {
    return window.matchMedia && window.matchMedia('(pointer: coarse)').matches ? 1 : 0;
  },
  re_js_user_agent: function(out, cap) { return stringToUTF8(navigator.userAgent || '', out, cap); },
  re_js_platform: function(out, cap) { return stringToUTF8(navigator.platform || '', out, cap); },
  re_js_online: function() { return navigator.onLine === false ? 0 : 1; },

  re_js_storage_get__deps: ['$RE'],
  re_js_storage_get: function(key) {
    var v;
    try {
      v = window.localStorage.getItem(UTF8ToString(key));
    } catch (e) {
      console.warn('roomescape: local storage unreadable: ' + e);
      return -2;
    }
    if (v === null) return -1;
    RE.readValue = v;
    return lengthBytesUTF8(v);
  },
  re_js_storage_take__deps: ['$RE'],
  re_js_storage_take: function(out, cap) {
    stringToUTF8(RE.readValue || '', out, cap);
    RE.readValue = null;
  },
  re_js_storage_set: function(key, value) {
    try {
      window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
      return 1;
    } catch (e) {
      console.warn('roomescape: local storage not written: ' + e);
      return 0;
    }
  },

  // Only ever called inside a pointer or button handler (web_logic.h, PageOpener). With noopener the
  // new page gets no handle on this one. The game's own pages ("walkthrough.html#ladder") are beside
  // this page.
  re_js_open: function(url) {
    var u = new URL(UTF8ToString(url), document.baseURI).href;
    // Recorded with whether the browser sees the player's gesture now (tests, bug reports).
    var ua = navigator.userActivation;
    window.roomescape.opened.push({url: u, gesture: ua ? ua.isActive : null});
    window.open(u, '_blank', 'noopener,noreferrer');
  },
  re_js_open_button: function(show) {
    var b = document.getElementById('openpage');
    if (b) b.hidden = !show;
  },

  re_js_keep_awake__deps: ['$RE'],
  re_js_keep_awake: function(on) {
    RE.wantAwake = !!on;
    RE.syncWake();
  },

  re_js_quit__deps: ['$RE'],
  re_js_quit: function() {
    RE.closed = true;
    RE.wantAwake = false;
    RE.syncWake();
    document.documentElement.classList.add('closed');
    var c = document.getElementById('closed');
    if (c) c.hidden = false;
  },

  re_js_log: function(line) { console.log(UTF8ToString(line)); },

  // Sound. Browsers keep audio suspended until the player's gesture: the context is made, or
  // resumed, inside the press and the release (a touch's press does not count as a gesture, its
  // release does). The game renders its sounds into buffers once the context exists.
  $reAudio__deps: ['$RE'],
  $reAudio: function() {
    if (RE.audio) {
      if (RE.audio.state !== 'running' && RE.audio.resume) RE.audio.resume().catch(function() {});
      return;
    }
    var AC = window.AudioContext || window.webkitAudioContext;
    if (!AC) return;
    var ctx;
    try {
      ctx = new AC();
    } catch (e) {
      console.warn('roomescape: no audio: ' + e);
      return;
    }
    RE.audio = ctx;
    RE.buffers = [];
    RE.voices = [];
    RE.loopVoice = null;
    RE.master = ctx.createGain();
    // Several sounds at once are held under full scale rather than clipped.
    var limit = ctx.createDynamicsCompressor();
    limit.threshold.value = -3;
    limit.knee.value = 3;
    limit.ratio.value = 20;
    RE.master.connect(limit);
    limit.connect(ctx.destination);
    if (ctx.resume) ctx.resume().catch(function() {});
    _re_sound_ready(ctx.sampleRate | 0);
  },
  $reVoice__deps: ['$RE'],
  $reVoice: function(i, loop, fadeIn) {
    var ctx = RE.audio, b = RE.buffers && RE.buffers[i];
    if (!ctx || !b) return null;
    var s = ctx.createBufferSource(), g = ctx.createGain(), t = ctx.currentTime;
    s.buffer = b;
    s.loop = loop;
    if (fadeIn > 0) {
      g.gain.setValueAtTime(0, t);
      g.gain.linearRampToValueAtTime(1, t + fadeIn);
    }
    s.connect(g);
    g.connect(RE.master);
    var v = {s: s, g: g};
    RE.voices.push(v);
    s.onended = function() {
      var k = RE.voices.indexOf(v);
      if (k >= 0) RE.voices.splice(k, 1);
      g.disconnect();
    };
    s.start(t);
    window.roomescape.soundsStarted++;
    return v;
  },
  // Every stop is a short fade, never a cut: no click.
  $reFadeOut__deps: ['$RE'],
  $reFadeOut: function(v, seconds) {
    var t = RE.audio.currentTime, g = v.g.gain;
    g.cancelScheduledValues(t);
    g.setValueAtTime(g.value, t);
    g.linearRampToValueAtTime(0, t + seconds);
    try { v.s.stop(t + seconds + 0.02); } catch (e) {}
  },
  re_js_sound_buffer__deps: ['$RE'],
  re_js_sound_buffer: function(i, p, n, rate) {
    var b = RE.audio.createBuffer(1, n, rate), samples = HEAPF32.subarray(p >> 2, (p >> 2) + n);
    if (b.copyToChannel) b.copyToChannel(samples, 0);
    else b.getChannelData(0).set(samples);
    RE.buffers[i] = b;
  },
  re_js_sound_play__deps: ['$reVoice'],
  re_js_sound_play: function(i) { reVoice(i, false, 0); },
  re_js_sound_loop__deps: ['$RE', '$reVoice', '$reFadeOut'],
  re_js_sound_loop: function(i) {
    if (RE.loopVoice) reFadeOut(RE.loopVoice, 0.4);
    RE.loopVoice = reVoice(i, true, 0.6);
  },
  re_js_sound_stop_loop__deps: ['$RE', '$reFadeOut'],
  re_js_sound_stop_loop: function() {
    if (RE.loopVoice) reFadeOut(RE.loopVoice, 0.4);
    RE.loopVoice = null;
  },
  re_js_sound_stop_all__deps: ['$RE', '$reFadeOut'],
  re_js_sound_stop_all: function() {
    RE.voices.slice().forEach(function(v) { reFadeOut(v, 0.012); });
    RE.loopVoice = null;
  },
  re_js_sound_volume__deps: ['$RE'],
  re_js_sound_volume: function(v) {
    if (RE.master) RE.master.gain.setTargetAtTime(v, RE.audio.currentTime, 0.01);
  },

  re_js_install__deps: ['$RE', '$reWithString', '$reAudio'],
  re_js_install: function() {
    var canvas = Module['canvas'] || document.getElementById('game');
    RE.canvas = canvas;
    RE.ctx = canvas.getContext('2d', {alpha: false});
    RE.closed = false;
    var api = window.roomescape = window.roomescape || {};
    api.frames = 0;
    api.areaFrames = 0;  // frames that repainted only the areas that changed
    api.opened = [];
    api.soundsStarted = 0;
    api.audioState = function() { return RE.audio ? RE.audio.state : 'none'; };
    api.dump = function() { return JSON.parse(UTF8ToString(_re_dump())); };
    api.host = function() { return JSON.parse(UTF8ToString(_re_host_info())); };
    api.controls = function() { return JSON.parse(UTF8ToString(_re_controls())); };
    api.centreOf = function(path) {
      var p = reWithString(String(path), _re_centre_of);
      return p ? [HEAPF64[p >> 3], HEAPF64[(p >> 3) + 1]] : null;
    };
    api.openPage = function(url) { reWithString(String(url), _re_request_page); };
    api.designPoint = function(clientX, clientY) {
      var b = canvas.getBoundingClientRect();
      return [(clientX - b.left) * RE.W / b.width, (clientY - b.top) * RE.H / b.height];
    };

    // Backing store = CSS size x devicePixelRatio (capped: beyond 3 nobody sees the difference).
    function fit() {
      var b = canvas.getBoundingClientRect();
      var dpr = Math.min(window.devicePixelRatio || 1, 3);
      var w = Math.max(1, Math.round(b.width * dpr)), h = Math.max(1, Math.round(b.height * dpr));
      if (w === canvas.width && h === canvas.height) return;
      canvas.width = w;
      canvas.height = h;
      _re_redraw();
    }
    window.addEventListener('resize', fit);
    window.addEventListener('orientationchange', fit);
    if (window.visualViewport) window.visualViewport.addEventListener('resize', fit);
    if (window.ResizeObserver) new ResizeObserver(fit).observe(canvas);
    RE.fit = fit;
    var b0 = canvas.getBoundingClientRect(), dpr0 = Math.min(window.devicePixelRatio || 1, 3);
    canvas.width = Math.max(1, Math.round(b0.width * dpr0));
    canvas.height = Math.max(1, Math.round(b0.height * dpr0));

    // One pointer at a time: the primary one; others are ignored until it is lifted.
    var active = null, last = [0, 0];
    function send(kind, e) {
      if (RE.closed) return;
      var p = api.designPoint(e.clientX, e.clientY);
      last = p;
      _re_pointer(kind, p[0], p[1], e.pointerType === 'mouse' ? 0 : 1);
    }
    canvas.addEventListener('pointerdown', function(e) {
      if (!e.isPrimary || active !== null || (e.pointerType === 'mouse' && e.button !== 0)) return;
      e.preventDefault();
      active = e.pointerId;
      try { canvas.setPointerCapture(e.pointerId); } catch (err) {}
      reAudio();
      send(0, e);
    });
    canvas.addEventListener('pointermove', function(e) {
      if (active !== null ? e.pointerId !== active : !e.isPrimary) return;
      send(1, e);
    });
    canvas.addEventListener('pointerup', function(e) {
      if (e.pointerId !== active) return;
      active = null;
      reAudio();
      send(2, e);
    });
    canvas.addEventListener('pointercancel', function(e) {
      if (e.pointerId !== active) return;
      active = null;
      if (!RE.closed) _re_pointer(3, last[0], last[1], 1);
    });
    // No scrolling, zooming, text selection or long-press menu over the game.
    var stop = function(e) { e.preventDefault(); };
    document.addEventListener('touchmove', stop, {passive: false});
    document.addEventListener('gesturestart', stop);
    document.addEventListener('gesturechange', stop);
    document.addEventListener('dblclick', stop);
    canvas.addEventListener('contextmenu', stop);
    canvas.addEventListener('selectstart', stop);

    window.addEventListener('online', function() { _re_network(1); });
    window.addEventListener('offline', function() { _re_network(0); });

    document.addEventListener('visibilitychange', function() {
      if (document.visibilityState === 'hidden') {
        _re_lifecycle(0);
      } else {
        _re_lifecycle(1);
        _re_lifecycle(2);
        RE.syncWake();
      }
    });
    window.addEventListener('focus', function() { _re_lifecycle(2); });
    // Held upright, the page shows its "turn your device" prompt over the game: the game waits.
    var upright = window.matchMedia ? window.matchMedia('(orientation: portrait)') : null;
    if (upright) {
      var syncHold = function() { _re_hold(upright.matches ? 1 : 0); };
      if (upright.addEventListener) upright.addEventListener('change', syncHold);
      else if (upright.addListener) upright.addListener(syncHold);
      setTimeout(syncHold, 0);  // once the game exists (this runs while it is being made)
    }
    window.addEventListener('keydown', function(e) {
      if (!e.repeat && e.key) reWithString(e.key, _re_key);
    });

    var button = document.getElementById('openpage');
    if (button) button.addEventListener('click', function() { _re_open_waiting(); });

    // The screen wake lock: held while the game wants it and the page is visible (the browser drops
    // it whenever the page is hidden; visibility brings it back).
    RE.wantAwake = false;
    RE.wake = null;
    RE.wakePending = false;
    RE.syncWake = function() {
      if (!RE.wantAwake) {
        if (RE.wake) RE.wake.release().catch(function() {});
        RE.wake = null;
        return;
      }
      if (RE.wake || RE.wakePending || !navigator.wakeLock || document.visibilityState !== 'visible') return;
      RE.wakePending = true;
      navigator.wakeLock.request('screen').then(function(lock) {
        RE.wakePending = false;
        RE.wake = lock;
        lock.addEventListener('release', function() { if (RE.wake === lock) RE.wake = null; });
        if (!RE.wantAwake) RE.syncWake();
      }, function(err) {
        RE.wakePending = false;
        console.warn('roomescape: no wake lock: ' + err);
      });
    };
    api.awake = function() { return RE.wake !== null; };
  },
});
