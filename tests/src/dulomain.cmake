# The checksum window's results are checked against zlib as well as OpenSSL.
find_package(ZLIB REQUIRED)
target_link_libraries(tst_dulomain PRIVATE ZLIB::ZLIB)
