#!/usr/bin/python3
"""The desktop's recent files as GLib reads and writes them (GBookmarkFile, which GTK's recent
manager and file chooser use), through the library itself.
    glib-bookmarks.py describe LIST          each entry: uri|mime type|app=exec*count ...
    glib-bookmarks.py dates LIST URI         the entry's added and visited times, seconds since 1970
    glib-bookmarks.py write-other LIST       a list with another program's entry (group, title, private)
    glib-bookmarks.py read-other LIST        that entry as read back, and the last entry's uri"""
import ctypes
import sys

g = ctypes.CDLL("libglib-2.0.so.0")
P, S = ctypes.c_void_p, ctypes.c_char_p
for name, restype, argtypes in [
    ("g_bookmark_file_new", P, []),
    ("g_bookmark_file_load_from_file", ctypes.c_int, [P, S, P]),
    ("g_bookmark_file_to_file", ctypes.c_int, [P, S, P]),
    ("g_bookmark_file_get_uris", ctypes.POINTER(S), [P, P]),
    ("g_bookmark_file_get_mime_type", S, [P, S, P]),
    ("g_bookmark_file_get_applications", ctypes.POINTER(S), [P, S, P, P]),
    ("g_bookmark_file_get_application_info", ctypes.c_int, [P, S, S, ctypes.POINTER(S), ctypes.POINTER(ctypes.c_uint), P, P]),
    ("g_bookmark_file_get_added", ctypes.c_long, [P, S, P]),
    ("g_bookmark_file_get_visited", ctypes.c_long, [P, S, P]),
    ("g_bookmark_file_set_mime_type", None, [P, S, S]),
    ("g_bookmark_file_add_application", None, [P, S, S, S]),
    ("g_bookmark_file_add_group", None, [P, S, S]),
    ("g_bookmark_file_set_title", None, [P, S, S]),
    ("g_bookmark_file_set_is_private", None, [P, S, ctypes.c_int]),
    ("g_bookmark_file_get_title", S, [P, S, P]),
    ("g_bookmark_file_get_groups", ctypes.POINTER(S), [P, S, P, P]),
    ("g_bookmark_file_get_is_private", ctypes.c_int, [P, S, P]),
]:
    function = getattr(g, name)
    function.restype = restype
    function.argtypes = argtypes


def strings(array):
    found = []
    i = 0
    while array and array[i]:
        found.append(array[i].decode())
        i += 1
    return found


def load(path):
    b = g.g_bookmark_file_new()
    if not g.g_bookmark_file_load_from_file(b, path.encode(), None):
        sys.exit("GLib cannot read " + path)
    return b


command, path = sys.argv[1], sys.argv[2]
if command == "describe":
    b = load(path)
    for uri in strings(g.g_bookmark_file_get_uris(b, None)):
        apps = []
        for app in strings(g.g_bookmark_file_get_applications(b, uri.encode(), None, None)):
            exec_, count = S(), ctypes.c_uint()
            g.g_bookmark_file_get_application_info(b, uri.encode(), app.encode(), ctypes.byref(exec_), ctypes.byref(count), None, None)
            apps.append("%s=%s*%d" % (app, exec_.value.decode(), count.value))
        mime = g.g_bookmark_file_get_mime_type(b, uri.encode(), None)
        print(uri, mime.decode() if mime else "", " ".join(apps), sep="|")
elif command == "dates":
    b = load(path)
    uri = sys.argv[3].encode()
    print(g.g_bookmark_file_get_added(b, uri, None), g.g_bookmark_file_get_visited(b, uri, None))
elif command == "write-other":
    b = g.g_bookmark_file_new()
    u = b"file:///home/u/letter.odt"
    g.g_bookmark_file_set_mime_type(b, u, b"application/vnd.oasis.opendocument.text")
    g.g_bookmark_file_add_application(b, u, b"LibreOffice", b"soffice %u")
    g.g_bookmark_file_add_group(b, u, b"Office")
    g.g_bookmark_file_set_title(b, u, b"A letter")
    g.g_bookmark_file_set_is_private(b, u, 1)
    if not g.g_bookmark_file_to_file(b, path.encode(), None):
        sys.exit("GLib cannot write " + path)
elif command == "read-other":
    b = load(path)
    u = b"file:///home/u/letter.odt"
    print(g.g_bookmark_file_get_title(b, u, None).decode(), ",".join(strings(g.g_bookmark_file_get_groups(b, u, None, None))),
          g.g_bookmark_file_get_is_private(b, u, None), g.g_bookmark_file_get_mime_type(b, u, None).decode(),
          ",".join(strings(g.g_bookmark_file_get_applications(b, u, None, None))),
          strings(g.g_bookmark_file_get_uris(b, None))[-1], sep="|")
