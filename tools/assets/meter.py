"""Loudness as EBU R128 measures it, through libebur128."""

import array
import ctypes
import ctypes.util
import math

_INTEGRATED, _TRUE_PEAK = (1 << 2) | 1, (1 << 5) | (1 << 4) | 1


def _load():
    name = ctypes.util.find_library("ebur128")
    if not name:
        raise RuntimeError("libebur128 is missing: run tools/install-packages")
    library = ctypes.CDLL(name)
    library.ebur128_init.restype = ctypes.c_void_p
    library.ebur128_init.argtypes = [ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    library.ebur128_add_frames_short.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_size_t]
    library.ebur128_loudness_global.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_double)]
    library.ebur128_true_peak.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.POINTER(ctypes.c_double)]
    library.ebur128_destroy.argtypes = [ctypes.POINTER(ctypes.c_void_p)]
    return library


_library = None


def _check(error, what):
    if error:
        raise RuntimeError(f"libebur128 failed to {what}, with error {error}")


def decibels(amplitude):
    return 20 * math.log10(amplitude) if amplitude > 0 else -math.inf


def measure(samples: array.array, channels, rate):
    """The integrated loudness in LUFS (-inf for silence) and the true peak in dBTP of interleaved 16-bit samples."""
    global _library
    _library = _library or _load()
    state = ctypes.c_void_p(_library.ebur128_init(channels, rate, _INTEGRATED | _TRUE_PEAK))
    if not state:
        raise RuntimeError(f"libebur128 cannot meter {channels} channels at {rate} Hz")
    try:
        address, _ = samples.buffer_info()
        _check(_library.ebur128_add_frames_short(state, address, len(samples) // channels), "take the samples")
        loudness, peak, true_peak = ctypes.c_double(), ctypes.c_double(), 0.0
        _check(_library.ebur128_loudness_global(state, ctypes.byref(loudness)), "give the integrated loudness")
        for channel in range(channels):
            _check(_library.ebur128_true_peak(state, channel, ctypes.byref(peak)), "give the true peak")
            true_peak = max(true_peak, peak.value)
        return loudness.value, decibels(true_peak)
    finally:
        _library.ebur128_destroy(ctypes.byref(state))
