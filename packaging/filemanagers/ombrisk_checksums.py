# Files' (Nautilus's) extension, loaded by python3-nautilus: "Calculate
# checksums" on one local file starts the run on it in Ombrisk. It launches
# the desktop entry with "--start" added, so that the launch is still the
# entry's own (startup notification and window class included); the entry
# itself opens the window without starting.
import gettext

from gi.repository import GObject, Gio, GLib, Nautilus

# The texts come from packaging/po, installed as the "ombrisk" domain; English
# where the user's language has none.
_ = gettext.translation("ombrisk", fallback=True).gettext

DESKTOP_ID = "example.quenlar.ombrisk.desktop"
START_COMMAND = "dulo --start -- %f"


class OmbriskChecksumsMenu(GObject.GObject, Nautilus.MenuProvider):
    def get_file_items(self, *args):
        # Nautilus 43 passes the files alone, earlier versions the window first.
        files = args[-1]
        if len(files) != 1 or files[0].is_directory():
            return []
        location = files[0].get_location()
        # The program opens local files only; TryExec hides the entry when dulo is gone.
        app = Gio.DesktopAppInfo.new(DESKTOP_ID)
        if location.get_path() is None or app is None:
            return []
        item = Nautilus.MenuItem(name="Ombrisk::CalculateChecksums", label=_("Calculate checksums"),
                                 tip=_("Compute the file's CRC-32, MD5, SHA-1 and SHA-256 with Ombrisk"))
        item.connect("activate", lambda _item: starter(app).launch([location], None))
        return [item]


def starter(app):
    """The desktop entry app, with the command that starts the run."""
    keys = GLib.KeyFile()
    keys.load_from_file(app.get_filename(), GLib.KeyFileFlags.NONE)
    keys.set_string("Desktop Entry", "Exec", START_COMMAND)
    return Gio.DesktopAppInfo.new_from_keyfile(keys)
