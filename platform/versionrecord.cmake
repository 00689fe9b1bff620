# Embeds PROJECT_VERSION as the executable's version record.
function(dulo_embed_version_record target)
endfunction()
