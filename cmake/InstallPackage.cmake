include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/KamProfile)

# The library finds the foundation beside itself, wherever the two are installed.
set_target_properties(kamprofile PROPERTIES INSTALL_RPATH $ORIGIN)
install(TARGETS kafc kamprofile EXPORT KamProfileTargets
    FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/KamProfile
)
install(EXPORT KamProfileTargets NAMESPACE KamProfile:: DESTINATION ${package_dir})

write_basic_package_version_file(KamProfileConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/KamProfileConfig.cmake ${PROJECT_BINARY_DIR}/KamProfileConfigVersion.cmake
    DESTINATION ${package_dir}
)
