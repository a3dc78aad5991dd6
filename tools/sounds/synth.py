#!/usr/bin/env python3
# Synthesizes the game's sound effects and music loops into 16-bit mono 44.1 kHz WAV files.
"""Usage: synth.py OUT_DIR [NAME...]

Writes OUT_DIR/<name>.wav for every recipe (or only the named ones). Everything is computed from
seeded recipes, so the same tool always writes the same bytes. Only the standard library is used;
the inner loops are chains of map/accumulate so the work stays in C.
"""

import math
from array import array
import os
import random
import sys
import wave
import zlib
from concurrent.futures import ProcessPoolExecutor
from itertools import accumulate, repeat
from operator import add, and_, mul

RATE = 44100
TABLE_BITS = 14
TABLE_SIZE = 1 << TABLE_BITS
TABLE_MASK = TABLE_SIZE - 1
BLOCK = 4096  # samples per repeated block of a steady tone
SINE = [math.sin(2.0 * math.pi * i / TABLE_SIZE) for i in range(TABLE_SIZE)]

EFFECT_PEAK_DB = -3.0
MUSIC_RMS_DB = -12.0
MUSIC_PEAK_DB = -1.0
MUSIC_LIMIT_DB = -4.0  # the limiter's knee: only note onsets reach above it


def db(value):
    return 10.0 ** (value / 20.0)


def samples(seconds):
    return max(1, int(round(seconds * RATE)))


def note_hz(midi):
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def seeded(name):
    return random.Random(zlib.crc32(name.encode("utf-8")))


# ---- building blocks: every block returns a list of floats -------------------------------------


def silence(n):
    return [0.0] * n


def sine(freq, n, phase=0.0, table=SINE, gain=1.0):
    """A sine (or any single-cycle table) at freq for n samples, by table lookup.

    Long tones repeat one block holding a whole number of cycles; the frequency moves by well under a
    cent to fit it, and the block is copied instead of looked up again.
    """
    cycles = max(1, int(round(BLOCK * freq / RATE)))
    block = int(round(cycles * RATE / freq))
    if n > 2 * block:
        return (_lookup(cycles * RATE / block, block, phase, table, gain) * (n // block + 1))[:n]
    return _lookup(freq, n, phase, table, gain)


def _lookup(freq, n, phase, table, gain):
    step = freq * TABLE_SIZE / RATE
    phases = accumulate(repeat(step, n - 1), initial=phase * TABLE_SIZE)
    out = map(table.__getitem__, map(and_, map(int, phases), repeat(TABLE_MASK)))
    return list(map(mul, out, repeat(gain)) if gain != 1.0 else out)


def sweep(f0, f1, n):
    """A sine gliding exponentially from f0 to f1."""
    ratio = (f1 / f0) ** (1.0 / max(1, n - 1))
    steps = accumulate(repeat(ratio, n - 1), mul, initial=f0 * TABLE_SIZE / RATE)
    phases = accumulate(steps)
    return list(map(SINE.__getitem__, map(and_, map(int, phases), repeat(TABLE_MASK))))


def decay(n, seconds, level=1.0):
    """Exponential decay falling to 1/e after the given time."""
    factor = math.exp(-1.0 / (seconds * RATE))
    return list(accumulate(repeat(factor, n - 1), mul, initial=level))


def ramp(n, a, b):
    if n == 1:
        return [a]
    step = (b - a) / (n - 1)
    return list(accumulate(repeat(step, n - 1), initial=a))


def adsr(n, attack, decay_s, sustain, release):
    """Linear attack, exponential-looking decay to sustain, linear release at the end."""
    a = min(n, samples(attack))
    r = min(n - a, samples(release))
    body = n - a - r
    env = ramp(a, 0.0, 1.0) if a else []
    if body > 0:
        fall = decay(body, decay_s)
        env += [sustain + (1.0 - sustain) * v for v in fall]
    last = env[-1] if env else 1.0
    if r > 0:
        env += ramp(r, last, 0.0)
    return env[:n]


def times(a, b):
    return list(map(mul, a, b))


def scale(a, k):
    return list(map(mul, a, repeat(k)))


def mix_into(buf, sound, at=0, gain=1.0, wrap=False):
    """Adds sound into buf from sample at; wrap folds the overhang onto the start (for loops)."""
    if gain != 1.0:
        sound = scale(sound, gain)
    n = len(buf)
    at %= n if wrap else n + 1
    end = min(n, at + len(sound))
    head = end - at
    buf[at:end] = map(add, buf[at:end], sound[:head])
    rest = sound[head:]
    while wrap and rest:
        part = rest[:n]
        buf[: len(part)] = map(add, buf[: len(part)], part)
        rest = rest[n:]
    return buf


def partials(freq, n, spec, attack=0.002):
    """Additive tone: spec is [(ratio, amplitude, decay seconds)], each partial decaying on its own."""
    out = silence(n)
    a = min(n, samples(attack))
    for ratio, amp, tail in spec:
        f = freq * ratio
        if f >= RATE * 0.45:
            continue
        # A partial is inaudible after seven time constants (-61 dB); stop computing it there.
        m = min(n, samples(tail * 7.0))
        mix_into(out, times(sine(f, m), decay(m, tail, amp)))
    if a > 1:
        out[:a] = map(mul, out[:a], ramp(a, 0.0, 1.0))
    return out


def chime(freq, seconds, brightness=1.0):
    """Bell-like: a fundamental and slightly inharmonic upper partials that die away faster."""
    n = samples(seconds)
    spec = [
        (1.0, 1.0, seconds * 0.35),
        (2.01, 0.45 * brightness, seconds * 0.2),
        (3.02, 0.22 * brightness, seconds * 0.12),
        (4.17, 0.12 * brightness, seconds * 0.08),
        (5.43, 0.06 * brightness, seconds * 0.05),
    ]
    return partials(freq, n, spec, attack=0.001)


def clink(freq, seconds=0.25, detune=1.037):
    """A coin: two detuned high partials with a very fast decay and a shimmer between them."""
    n = samples(seconds)
    spec = [(1.0, 0.7, seconds * 0.22), (detune, 0.6, seconds * 0.18), (2.76, 0.25, seconds * 0.07)]
    return partials(freq, n, spec, attack=0.0005)


def pluck(freq, seconds, tone=0.5):
    n = samples(seconds)
    spec = [(k, tone ** (k - 1) / k, seconds * 0.4 / k) for k in range(1, 6)]
    return partials(freq, n, spec, attack=0.003)


def noise(n, rng):
    r = rng.random
    return [2.0 * r() - 1.0 for _ in range(n)]


def lowpass(signal, cutoffs):
    """One-pole low-pass whose cutoff (Hz) may change per sample (a single value or a list)."""
    two_pi_over_rate = 2.0 * math.pi / RATE
    if not isinstance(cutoffs, list):
        k = 1.0 - math.exp(-two_pi_over_rate * cutoffs)
        return list(accumulate(signal, lambda y, x: y + k * (x - y), initial=0.0))[1:]
    out = []
    y = 0.0
    append = out.append
    for x, fc in zip(signal, cutoffs):
        k = 1.0 - math.exp(-two_pi_over_rate * fc)
        y += k * (x - y)
        append(y)
    return out


def highpass(signal, cutoff):
    low = lowpass(signal, cutoff)
    return list(map(lambda x, l: x - l, signal, low))


def whoosh(seconds, f0, f1, rng, bump=0.5):
    """Band-limited noise whose cutoff sweeps from f0 to f1, swelling up and fading out."""
    n = samples(seconds)
    ratio = (f1 / f0) ** (1.0 / max(1, n - 1))
    cut = list(accumulate(repeat(ratio, n - 1), mul, initial=f0))
    band = highpass(lowpass(lowpass(noise(n, rng), cut), cut), 150.0)
    peak = max(1, int(n * bump))
    env = ramp(peak, 0.0, 1.0) + ramp(n - peak, 1.0, 0.0)
    return times(band, [e * e for e in env])


def thump(seconds, f0=150.0, f1=45.0, rng=None, click=0.2):
    """A drum: a sine gliding down under a fast decay, with a short noise click on top."""
    n = samples(seconds)
    body = times(sweep(f0, f1, n), decay(n, seconds * 0.3))
    if rng is not None and click > 0:
        m = min(n, samples(0.012))
        tick = times(lowpass(noise(m, rng), 3000.0), ramp(m, click * 3.0, 0.0))
        mix_into(body, tick)
    a = samples(0.002)
    body[:a] = map(mul, body[:a], ramp(a, 0.0, 1.0))
    return body


def fade_edges(signal, fade_in=0.001, fade_out=0.01):
    a = min(len(signal), samples(fade_in))
    r = min(len(signal), samples(fade_out))
    signal[:a] = map(mul, signal[:a], ramp(a, 0.0, 1.0))
    signal[len(signal) - r :] = map(mul, signal[len(signal) - r :], ramp(r, 1.0, 0.0))
    return signal


def normalize_peak(signal, peak_db):
    peak = max(map(abs, signal)) or 1.0
    return scale(signal, db(peak_db) / peak)


# ---- effects --------------------------------------------------------------------------------------


def fx_click(rng):
    out = silence(samples(0.1))
    n = samples(0.04)
    tick = times(sine(2200.0, n), decay(n, 0.006))
    tick = mix_into(tick, times(sine(3300.0, n), decay(n, 0.003, 0.4)))
    return mix_into(out, tick)


def fx_return(rng):
    out = silence(samples(0.22))
    mix_into(out, pluck(note_hz(84), 0.1, 0.3), 0, 0.7)
    mix_into(out, pluck(note_hz(79), 0.16, 0.3), samples(0.06))
    return out


def fx_upgradebtn(rng):
    out = silence(samples(0.55))
    for i, m in enumerate((72, 76, 79)):
        mix_into(out, chime(note_hz(m), 0.45 - 0.1 * i, 0.6), samples(0.05 * i), 0.8)
    return out


def fx_newbuild(rng):
    out = silence(samples(1.1))
    mix_into(out, thump(0.35, 120.0, 50.0, rng), 0, 1.2)
    mix_into(out, whoosh(0.3, 400.0, 2500.0, rng, 0.2), 0, 0.3)
    for m in (67, 72, 76, 79):
        mix_into(out, chime(note_hz(m), 0.9, 0.5), samples(0.12), 0.35)
    return out


def fx_goldanim(rng):
    out = silence(samples(0.85))
    at = 0.0
    for _ in range(7):
        f = rng.uniform(3100.0, 4400.0)
        mix_into(out, clink(f, 0.22, rng.uniform(1.02, 1.05)), samples(at), rng.uniform(0.5, 1.0))
        at += rng.uniform(0.05, 0.1)
    return out


def fx_getgold(rng):
    out = silence(samples(0.5))
    mix_into(out, clink(3520.0, 0.3), 0)
    mix_into(out, clink(4180.0, 0.35, 1.028), samples(0.07), 0.9)
    return out


def fx_getchip(rng):
    out = silence(samples(0.3))
    n = samples(0.28)
    blip = times(sweep(1400.0, 2600.0, n), adsr(n, 0.002, 0.06, 0.0, 0.02))
    mix_into(out, blip, 0, 0.6)
    mix_into(out, chime(note_hz(93), 0.25, 0.3), samples(0.03), 0.5)
    return out


def fx_schoolstor(rng):
    out = silence(samples(0.75))
    mix_into(out, thump(0.12, 520.0, 380.0, rng, 0.4), 0, 0.5)
    mix_into(out, thump(0.12, 560.0, 400.0, rng, 0.4), samples(0.09), 0.4)
    for m in (76, 83):
        mix_into(out, chime(note_hz(m), 0.6, 0.8), samples(0.18), 0.45)
    return out


def fx_getwater(rng):
    out = silence(samples(0.45))
    for at, f0, f1, g in ((0.0, 500.0, 1300.0, 1.0), (0.16, 650.0, 1600.0, 0.6)):
        n = samples(0.12)
        drop = times(sweep(f0, f1, n), adsr(n, 0.003, 0.03, 0.0, 0.03))
        mix_into(out, drop, samples(at), g)
    return out


def fx_getfruit(rng):
    out = silence(samples(0.36))
    n = samples(0.05)
    pop = times(sweep(300.0, 900.0, n), decay(n, 0.015))
    mix_into(out, pop, 0, 0.8)
    mix_into(out, pluck(note_hz(79), 0.3, 0.45), samples(0.03), 0.7)
    return out


def fx_getgem(rng):
    out = silence(samples(0.85))
    for i, m in enumerate((88, 95, 100)):
        mix_into(out, chime(note_hz(m), 0.7, 1.2), samples(0.04 * i), 0.5)
    return out


def fx_gemup(rng):
    out = silence(samples(1.25))
    scale_steps = (0, 2, 4, 7, 9, 12, 14, 16, 19, 21, 24)
    for i, s in enumerate(scale_steps):
        mix_into(out, chime(note_hz(79 + s), 0.5, 0.9), samples(0.06 * i), 0.35 + 0.03 * i)
    for _ in range(14):
        at = rng.uniform(0.2, 0.85)
        mix_into(out, clink(rng.uniform(5000.0, 8000.0), 0.12), samples(at), rng.uniform(0.1, 0.25))
    return out


def fx_decomposition(rng):
    out = silence(samples(0.7))
    n = samples(0.5)
    crack = times(lowpass(noise(n, rng), ramp(n, 6000.0, 400.0)), decay(n, 0.1))
    mix_into(out, crack, 0, 1.0)
    mix_into(out, thump(0.4, 110.0, 40.0, rng), 0, 0.8)
    for m in (76, 72, 67):
        mix_into(out, chime(note_hz(m), 0.3, 1.0), samples(0.05 + 0.08 * (76 - m) / 4), 0.2)
    return out


def fx_wishhouse(rng):
    out = silence(samples(1.5))
    steps = (0, 2, 4, 7, 9, 12, 14, 16, 19, 21)
    for i, s in enumerate(steps):
        mix_into(out, pluck(note_hz(67 + s), 0.7, 0.5), samples(0.045 * i), 0.35)
    for m in (79, 84, 88):
        mix_into(out, chime(note_hz(m), 1.0, 0.6), samples(0.45), 0.3)
    mix_into(out, whoosh(1.2, 800.0, 5000.0, rng, 0.4), samples(0.1), 0.08)
    return out


def fx_getnewskill(rng):
    out = silence(samples(1.25))
    for i, m in enumerate((67, 71, 74)):
        mix_into(out, chime(note_hz(m), 0.4, 0.7), samples(0.09 * i), 0.5)
    for m in (79, 83, 86, 91):
        mix_into(out, chime(note_hz(m), 0.95, 0.7), samples(0.3), 0.35)
    return out


def fx_divination(rng):
    n = samples(1.5)
    env = adsr(n, 0.35, 0.5, 0.6, 0.6)
    wobble = [1.0 + 0.25 * v for v in sine(5.5, n)]
    out = silence(n)
    for m, d in ((69, 1.0), (72, 1.003), (76, 0.997), (81, 1.002)):
        mix_into(out, sine(note_hz(m) * d, n, 0.1 * m), 0, 0.25)
    out = times(times(out, env), wobble)
    mix_into(out, whoosh(1.4, 1500.0, 6000.0, rng, 0.5), 0, 0.1)
    for _ in range(8):
        mix_into(out, clink(rng.uniform(4000.0, 7000.0), 0.15), samples(rng.uniform(0.2, 1.1)), 0.12)
    return out


def fx_openbox(rng):
    out = silence(samples(0.8))
    mix_into(out, whoosh(0.3, 300.0, 3000.0, rng, 0.7), 0, 0.6)
    n = samples(0.06)
    mix_into(out, times(sweep(250.0, 700.0, n), decay(n, 0.02)), samples(0.25), 0.8)
    for m in (84, 88, 91):
        mix_into(out, chime(note_hz(m), 0.5, 0.8), samples(0.28), 0.3)
    return out


def fx_lottertitem(rng):
    out = silence(samples(0.9))
    for i in range(6):
        n = samples(0.03)
        tick = times(sine(1800.0 + 120.0 * i, n), decay(n, 0.006))
        mix_into(out, tick, samples(0.06 * i), 0.5)
    mix_into(out, chime(note_hz(84), 0.5, 1.0), samples(0.38), 0.7)
    mix_into(out, chime(note_hz(91), 0.45, 0.8), samples(0.38), 0.4)
    return out


def fx_getprop(rng):
    out = silence(samples(0.4))
    mix_into(out, pluck(note_hz(79), 0.15, 0.4), 0, 0.7)
    mix_into(out, pluck(note_hz(86), 0.3, 0.4), samples(0.08), 0.8)
    return out


def fx_combat(rng):
    out = silence(samples(1.0))
    for at, g in ((0.0, 1.0), (0.25, 0.8), (0.5, 1.0)):
        mix_into(out, thump(0.35, 140.0, 45.0, rng, 0.3), samples(at), g)
    mix_into(out, whoosh(0.35, 600.0, 4000.0, rng, 0.6), samples(0.55), 0.35)
    return out


def fx_combatwin(rng):
    out = silence(samples(1.5))
    for i, m in enumerate((72, 76, 79, 84)):
        mix_into(out, chime(note_hz(m), 0.5, 0.7), samples(0.11 * i), 0.45)
    for m in (72, 76, 79, 84, 88):
        mix_into(out, chime(note_hz(m), 1.05, 0.6), samples(0.45), 0.28)
    mix_into(out, thump(0.3, 130.0, 55.0, rng, 0.1), samples(0.45), 0.5)
    return out


def fx_combatlose(rng):
    out = silence(samples(1.5))
    for i, m in enumerate((69, 67, 64, 60)):
        n = samples(0.5)
        glide = sweep(note_hz(m), note_hz(m) * 0.985, n)
        tone = mix_into(glide, scale(sweep(note_hz(m) * 2, note_hz(m) * 1.97, n), 0.25))
        mix_into(out, times(tone, adsr(n, 0.02, 0.3, 0.5, 0.2)), samples(0.25 * i), 0.5)
    n = samples(0.6)
    chord = silence(n)
    for m in (57, 60, 64):
        mix_into(chord, sine(note_hz(m), n), 0, 0.3)
    mix_into(out, times(chord, adsr(n, 0.05, 0.4, 0.3, 0.3)), samples(0.9))
    return out


def fx_battle(rng):
    out = silence(samples(1.2))
    for at, g in ((0.0, 1.0), (0.18, 0.6), (0.45, 1.0)):
        mix_into(out, thump(0.5, 100.0, 38.0, rng, 0.25), samples(at), g)
    n = samples(0.8)
    horn = silence(n)
    for m, g in ((50, 0.5), (57, 0.35), (62, 0.25)):
        mix_into(horn, sine(note_hz(m), n), 0, g)
        mix_into(horn, sine(note_hz(m) * 2.0, n), 0, g * 0.3)
    mix_into(out, times(horn, adsr(n, 0.08, 0.3, 0.6, 0.3)), samples(0.4), 0.6)
    return out


EFFECTS = {
    "click": fx_click,
    "return": fx_return,
    "upgradebtn": fx_upgradebtn,
    "newbuild": fx_newbuild,
    "goldanim": fx_goldanim,
    "getgold": fx_getgold,
    "getchip": fx_getchip,
    "schoolstor": fx_schoolstor,
    "getwater": fx_getwater,
    "getfruit": fx_getfruit,
    "getgem": fx_getgem,
    "gemup": fx_gemup,
    "decomposition": fx_decomposition,
    "wishhouse": fx_wishhouse,
    "getnewskill": fx_getnewskill,
    "divination": fx_divination,
    "openbox": fx_openbox,
    "lottertitem": fx_lottertitem,
    "getprop": fx_getprop,
    "combat": fx_combat,
    "combatwin": fx_combatwin,
    "combatlose": fx_combatlose,
    "battle": fx_battle,
}


# ---- music ----------------------------------------------------------------------------------------

PENTATONIC = (0, 2, 4, 7, 9)
# A soft organ-like cycle for the pads: mostly fundamental, a little octave and twelfth.
PAD_TABLE = [
    SINE[i] + 0.18 * SINE[(2 * i) & TABLE_MASK] + 0.06 * SINE[(3 * i) & TABLE_MASK]
    for i in range(TABLE_SIZE)
]


class Loop:
    def __init__(self, name, root, bpm, bars, beats, progression):
        self.name = name
        self.root = root  # MIDI note of the key's tonic in the melody's octave
        self.bpm = bpm
        self.bars = bars
        self.beats = beats  # per bar
        self.progression = progression  # each bar's chord root, in semitones above the tonic


MUSIC = {
    "background": Loop("background", 72, 76, 8, 4, (0, 9, 5, 7)),  # C major, I vi IV V
    "background_2": Loop("background_2", 69, 84, 8, 4, (0, 5, 9, 7)),  # A major, I IV vi V
    "background_3": Loop("background_3", 74, 96, 12, 3, (0, 5, 0, 7)),  # D major waltz, I IV I V
    "background_4": Loop("background_4", 67, 70, 8, 4, (0, 7, 9, 5)),  # G major, I V vi IV
}


def triad(root_offset):
    # Major on I, IV and V, minor on ii, iii and vi: the chords of the major key.
    third = 3 if root_offset in (9, 4, 2) else 4
    return (root_offset, root_offset + third, root_offset + 7)


def pad_chord(tonic, root_offset, n):
    """One bar's pad: the triad two octaves below the melody, over its root another octave down."""
    out = silence(n)
    base = tonic - 24
    for k, offset in enumerate(triad(root_offset)):
        # Each voice slightly sharp or flat, so the chord beats slowly like an ensemble.
        f = note_hz(base + offset) * (1.0 + 0.0012 * (k - 1))
        mix_into(out, sine(f, n, 0.13 * k, PAD_TABLE, 0.3))
    # A quiet root an octave lower grounds the chord.
    mix_into(out, sine(note_hz(base - 12 + root_offset), n, 0.3, SINE, 0.25))
    return out


def melody_notes(loop, rng):
    """(start beat, length in beats, midi) for a phrase structure A A' B A over the loop."""
    scale_notes = [loop.root - 12 + o for o in PENTATONIC] + [loop.root + o for o in PENTATONIC]
    scale_notes += [loop.root + 12]
    bar_rhythms = (
        [(0, 1.5), (1.5, 0.5), (2, 2)],
        [(0, 1), (1, 1), (2, 1), (3, 1)],
        [(0, 2), (2, 1), (3, 1)],
        [(0, 1), (1, 0.5), (1.5, 0.5), (2, 2)],
        [(0, 3), (3, 1)],
    )
    if loop.beats == 3:
        bar_rhythms = ([(0, 1), (1, 1), (2, 1)], [(0, 2), (2, 1)], [(0, 1.5), (1.5, 0.5), (2, 1)], [(0, 3)])

    def phrase(bars, start_degree):
        notes = []
        degree = start_degree
        for bar in range(bars):
            for beat, length in rng.choice(bar_rhythms):
                degree = min(len(scale_notes) - 1, max(0, degree + rng.choice((-2, -1, -1, 0, 1, 1, 2))))
                notes.append((bar * loop.beats + beat, length, degree))
        return notes

    quarter = loop.bars // 4
    a = phrase(quarter, 5)
    b = phrase(quarter, 7)
    a2 = [(t, l, d) for t, l, d in a]
    # The answer phrase ends on the tonic, so the loop comes home before it starts again.
    last = a2[-1]
    a2[-1] = (last[0], last[1], 5)
    a_end = list(a)
    a_end[-1] = (a_end[-1][0], a_end[-1][1], 5 if rng.random() < 0.5 else 0)
    sections = [a, a2, b, a_end]
    out = []
    for s, notes in enumerate(sections):
        offset = s * quarter * loop.beats
        for t, l, d in notes:
            out.append((offset + t, l, scale_notes[d]))
    return out


# The melody voice: a bright onset that mellows into a round tone.
BRIGHT_TABLE = [
    SINE[i] + 0.4 * SINE[(2 * i) & TABLE_MASK] + 0.2 * SINE[(3 * i) & TABLE_MASK] + 0.1 * SINE[(5 * i) & TABLE_MASK]
    for i in range(TABLE_SIZE)
]


def bell_voice(freq, seconds):
    n = samples(seconds)
    attack = ramp(samples(0.012), 0.0, 1.0)
    a = len(attack)
    bright = times(sine(freq, n, 0.0, BRIGHT_TABLE), attack + decay(n - a, 0.12, 0.5))
    round_env = adsr(n, 0.012, seconds * 0.35, 0.25, 0.3)
    return mix_into(bright, times(sine(freq, n), round_env))


def render_music(loop):
    rng = seeded(loop.name)
    beat = 60.0 / loop.bpm
    total = samples(loop.bars * loop.beats * beat)
    out = silence(total)

    def at(beats):
        return int(round(beats * beat * RATE)) % total

    # Pads: each bar's chord swells in and rings into the next bar; the last one wraps onto the first.
    bar_n = samples(loop.beats * beat)
    cache = {}
    for bar in range(loop.bars):
        root = loop.progression[bar % len(loop.progression)]
        if root not in cache:
            n = bar_n + samples(beat * 1.5)
            env = adsr(n, beat * 1.2, beat * 3.0, 0.8, beat * 1.5)
            cache[root] = times(pad_chord(loop.root, root, n), env)
        mix_into(out, cache[root], at(bar * loop.beats), 1.0, wrap=True)

    # Melody: soft plucked bells, their tails wrapping across the loop point too.
    notes = {}
    for start, length, midi in melody_notes(loop, rng):
        key = (midi, length)
        if key not in notes:
            notes[key] = bell_voice(note_hz(midi), min(2.5, length * beat + 0.9))
        mix_into(out, notes[key], at(start), 0.55, wrap=True)

    # Soft shaker on the off-beats keeps a gentle pulse.
    hat_n = samples(0.05)
    for step in range(loop.bars * loop.beats):
        hat = times(highpass(noise(hat_n, rng), 5000.0), decay(hat_n, 0.012))
        mix_into(out, hat, at(step + 0.5), 0.05 + 0.02 * rng.random(), wrap=True)

    rms = math.sqrt(math.fsum(map(mul, out, out)) / total) or 1.0
    return soft_limit(scale(out, db(MUSIC_RMS_DB) / rms), db(MUSIC_LIMIT_DB), db(MUSIC_PEAK_DB))


def soft_limit(signal, knee, ceiling):
    """Leaves samples below the knee alone and bends the rare louder ones smoothly under the ceiling."""
    room = ceiling - knee

    def bend(v):
        if -knee <= v <= knee:
            return v
        return math.copysign(knee + room * math.tanh((abs(v) - knee) / room), v)

    return list(map(bend, signal))


# ---- output ---------------------------------------------------------------------------------------


def write_wav(path, signal):
    # Every recipe is normalized below full scale, so rounding alone cannot overflow.
    pcm = array("h", map(round, map(mul, signal, repeat(32767.0))))
    if sys.byteorder != "little":
        pcm.byteswap()
    tmp = path + ".tmp"
    with wave.open(tmp, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())
    os.replace(tmp, path)


def render(name):
    if name in EFFECTS:
        signal = EFFECTS[name](seeded(name))
        return normalize_peak(fade_edges(signal), EFFECT_PEAK_DB)
    return render_music(MUSIC[name])


def main(argv):
    if len(argv) < 2:
        sys.stderr.write(__doc__)
        return 2
    out_dir = argv[1]
    names = argv[2:] or list(EFFECTS) + list(MUSIC)
    unknown = [n for n in names if n not in EFFECTS and n not in MUSIC]
    if unknown:
        sys.stderr.write("unknown sound: %s\n" % ", ".join(unknown))
        return 2
    os.makedirs(out_dir, exist_ok=True)
    jobs = [(name, os.path.join(out_dir, name + ".wav")) for name in names]
    # The music loops take longest: start them first and spread the work over a few processes.
    jobs.sort(key=lambda job: job[0] not in MUSIC)
    workers = min(4, os.cpu_count() or 1, len(jobs))
    if workers > 1:
        with ProcessPoolExecutor(max_workers=workers) as pool:
            list(pool.map(render_to, jobs))
    else:
        for job in jobs:
            render_to(job)
    return 0


def render_to(job):
    name, path = job
    write_wav(path, render(name))


if __name__ == "__main__":
    sys.exit(main(sys.argv))
