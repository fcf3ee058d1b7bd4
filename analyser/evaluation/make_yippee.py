#!/usr/bin/env python3
"""Writes yippee.wav, the short chime played on a good hit: a quick rising
major arpeggio with soft bell-like decays. Run it again only to change the
sound; the generated file is kept beside this script."""
import math
import struct
import sys
import wave

RATE = 22050
NOTES = [(523.25, 0.00), (659.25, 0.09), (783.99, 0.18), (1046.50, 0.27)]  # C5 E5 G5 C6
LENGTH = 0.85


def sample(t):
    value = 0.0
    for freq, start in NOTES:
        dt = t - start
        if dt < 0:
            continue
        attack = min(1.0, dt / 0.006)          # no click at the note's start
        decay = math.exp(-dt * 6.0)
        tone = math.sin(2 * math.pi * freq * dt) + 0.3 * math.sin(4 * math.pi * freq * dt)
        value += 0.22 * attack * decay * tone
    fade = min(1.0, (LENGTH - t) / 0.05)        # no click at the end either
    return max(-1.0, min(1.0, value * fade))


def main(path):
    frames = bytearray()
    for i in range(int(RATE * LENGTH)):
        frames += struct.pack("<h", int(sample(i / RATE) * 32767))
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(bytes(frames))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "yippee.wav")
