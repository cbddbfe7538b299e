#!/usr/bin/env python3
# Synthesises the six built-in key clicks into data/sounds/ (mono, 16-bit, 44.1 kHz WAV).
# Part of Vantor, MIT License. Deterministic: the same files on every run, so they are checked
# in and only rewritten when a sound is changed here.
#
#   tools/sounds/make_clicks.py [OUT_DIR]     (default: data/sounds beside this script's repo)

import math
import os
import struct
import sys
import wave

RATE = 44100


class Noise:
    """A small linear congruential generator: the same 'random' noise every run."""

    def __init__(self, seed):
        self.state = seed

    def next(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return self.state / 0x3FFFFFFF - 1.0


def decaying(freq, decay_ms, t):
    return math.sin(2 * math.pi * freq * t) * math.exp(-t * 1000.0 / decay_ms)


def render(length_ms, voice, seed=1):
    noise = Noise(seed)
    frames = int(RATE * length_ms / 1000)
    samples = []
    for i in range(frames):
        t = i / RATE
        samples.append(voice(t, noise))
    # A 2 ms fade-out so the end never clicks on its own.
    fade = int(RATE * 0.002)
    for i in range(fade):
        samples[frames - 1 - i] *= i / fade
    return samples


def tick(t, noise):
    return 0.55 * decaying(3200, 3.0, t) + 0.25 * noise.next() * math.exp(-t * 1000 / 1.2)


def tock(t, noise):
    return 0.6 * decaying(820, 14.0, t) + 0.2 * decaying(1640, 6.0, t) + 0.1 * noise.next() * math.exp(-t * 1000 / 2)


def claves(t, noise):
    return 0.6 * decaying(2500, 28.0, t) + 0.12 * decaying(6300, 9.0, t)


def clear_click(t, noise):
    # Bright noise, differentiated (a crude high-pass) and gone in a few milliseconds.
    value = noise.next()
    previous = clear_click.last
    clear_click.last = value
    return 0.5 * (value - previous) * math.exp(-t * 1000 / 2.5)


clear_click.last = 0.0


def bright_click(t, noise):
    return 0.4 * decaying(5200, 4.0, t) + 0.3 * decaying(7400, 2.5, t) + 0.1 * noise.next() * math.exp(-t * 1000 / 1)


def lid_click(t, noise):
    # Two knocks 14 ms apart, like a lid that snaps shut.
    first = 0.5 * decaying(1250, 5.0, t) + 0.2 * noise.next() * math.exp(-t * 1000 / 1.5)
    later = t - 0.014
    second = 0.35 * decaying(1900, 4.0, later) if later >= 0 else 0.0
    return first + second


SOUNDS = [
    ("tick", 40, tick),
    ("tock", 70, tock),
    ("claves", 110, claves),
    ("clear_click", 30, clear_click),
    ("bright_click", 35, bright_click),
    ("lid_click", 60, lid_click),
]


def write(path, samples):
    peak = max(abs(s) for s in samples) or 1.0
    scale = 0.7 * 32767 / peak
    data = b"".join(struct.pack("<h", int(round(s * scale))) for s in samples)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(data)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "data", "sounds")
    os.makedirs(out_dir, exist_ok=True)
    for seed, (name, length_ms, voice) in enumerate(SOUNDS, start=1):
        write(os.path.join(out_dir, name + ".wav"), render(length_ms, voice, seed))


if __name__ == "__main__":
    main()
