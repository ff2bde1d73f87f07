# The window unit: TForm1, its layout (ui/) and the built-in pictures
# (resources/). Kept as a library so that the window tests link it too.
set(CMAKE_AUTOUIC_SEARCH_PATHS ${CMAKE_CURRENT_SOURCE_DIR}/ui)

add_library(kolvane_window STATIC
  Unit1.h Unit1.cpp
  RasterPresenter.h RasterPresenter.cpp
  TPaintBox.h TPaintBox.cpp
  WindowFonts.h
  VoltageText.h VoltageText.cpp
  ui/Unit1.ui
  resources/resources.qrc)
# The pictures are compiled in from resources.qrc (TForm1 pulls them into the link).
set_target_properties(kolvane_window PROPERTIES AUTORCC ON)
# The generated ui_Unit1.h is public: tests reach the controls through it.
target_include_directories(kolvane_window PUBLIC
  ${CMAKE_CURRENT_SOURCE_DIR}
  ${CMAKE_CURRENT_BINARY_DIR}/kolvane_window_autogen/include)
target_link_libraries(kolvane_window PUBLIC Qt6::Widgets kolvane_sim kolvane_display kolvane_jpeg)

qt_add_executable(kolvane main.cpp)
target_link_libraries(kolvane PRIVATE kolvane_window kolvane_cli)
target_compile_definitions(kolvane PRIVATE KOLVANE_VERSION="${PROJECT_VERSION}")
