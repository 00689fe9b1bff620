# The version info test reads the record of its own executable.
dulo_embed_version_record(tst_versioninfo)
