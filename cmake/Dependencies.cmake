# Everything comes from the packages in tools/packages.txt.

set(THREADS_PREFER_PTHREAD_FLAG ON)
find_package(Threads REQUIRED)
find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Widgets Network Sql OpenGL Multimedia Test LinguistTools)
# Qt Test would put the build folder's path on every command line, so that no two checkouts could share a compiler cache.
set_target_properties(Qt5::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)
find_package(KDSoap REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(avcodec REQUIRED IMPORTED_TARGET libavcodec libavutil)
pkg_check_modules(avformat REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil)
pkg_check_modules(swscale REQUIRED IMPORTED_TARGET libswscale libavutil)
pkg_check_modules(fonts REQUIRED IMPORTED_TARGET fontconfig freetype2)
pkg_check_modules(sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(tinyxml REQUIRED IMPORTED_TARGET tinyxml)
pkg_check_modules(qrencode REQUIRED IMPORTED_TARGET libqrencode)
