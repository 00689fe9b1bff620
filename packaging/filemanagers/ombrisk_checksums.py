# Files' (Nautilus's) extension, loaded by python3-nautilus: "Calculate
# checksums" on one local file opens it in Ombrisk through its desktop entry,
# so that the launch is the menu's own (startup notification included).
from gi.repository import GObject, Gio, Nautilus

DESKTOP_ID = "example.quenlar.ombrisk.desktop"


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
        item = Nautilus.MenuItem(name="Ombrisk::CalculateChecksums", label="Calculate checksums",
                                 tip="Compute the file's CRC-32, MD5, SHA-1 and SHA-256 with Ombrisk")
        item.connect("activate", lambda _item: app.launch([location], None))
        return [item]
