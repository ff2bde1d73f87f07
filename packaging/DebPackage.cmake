# The DEB package, built by `cmake --build <dir> --target package` or cpack.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kolvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Kolvane team <team@kolvane.invalid>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://kolvane.github.io/)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching simulation of electrons in a gas-filled tube")
set(CPACK_PACKAGE_DESCRIPTION
  "Electrons leave a hot cathode, gain energy in an accelerating field and lose
all of it when they excite a gas atom, which shows as a blue flash; a
retarding field behind the grid sorts them by energy. One window, in German or
English as the desktop's language asks, made for the projector.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The libraries come from dpkg-shlibdeps. Qt's platform plugins are only a
# recommendation of its libraries, and the window is laid out for Liberation
# Sans, so both are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
# On a Wayland desktop Qt draws through its own Wayland plugin, paced by the
# compositor, where one is installed. The window's own catalogue is built into
# the program; Qt's dialogs and buttons speak the window's language with Qt's
# translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")

include(CPack)
