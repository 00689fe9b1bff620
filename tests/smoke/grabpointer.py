#!/usr/bin/env python3
"""Grabs the X pointer as a screen locker does, and lets it go: exits 0 when
the grab succeeded, 1 with the X server's answer when another client holds
the pointer. Uses libX11 through ctypes, so it needs no package of its own."""
import ctypes
import ctypes.util
import sys

x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XGrabPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_uint, ctypes.c_int,
                             ctypes.c_int, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
x11.XUngrabPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the display")
ButtonPressMask, GrabModeAsync = 1 << 2, 1
answer = x11.XGrabPointer(display, x11.XDefaultRootWindow(display), 0, ButtonPressMask, GrabModeAsync,
                          GrabModeAsync, 0, 0, 0)
names = {0: "GrabSuccess", 1: "AlreadyGrabbed", 2: "GrabInvalidTime", 3: "GrabNotViewable", 4: "GrabFrozen"}
x11.XUngrabPointer(display, 0)
x11.XCloseDisplay(display)
if answer != 0:
    print(names.get(answer, answer))
    sys.exit(1)
