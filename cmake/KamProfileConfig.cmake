include(CMakeFindDependencyMacro)
find_dependency(Qt6 6.4 COMPONENTS Widgets Xml)

include(${CMAKE_CURRENT_LIST_DIR}/KamProfileTargets.cmake)
