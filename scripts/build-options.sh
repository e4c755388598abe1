# Sourced by the build scripts. kz_configure BUILD_DIR CMAKE_OPTION... configures
# BUILD_DIR from the clone's top folder with those options, after the ones that
# kz_build_options BUILD_DIR puts in the array kz_options:
# - Ninja, when it is installed and the folder is new (a folder keeps the
#   generator it was made with);
# - ccache, when it is installed, unless KZ_CCACHE=0 (a cold build, as when
#   measuring). Paths below the clone are hashed relative to it and the build
#   folder's own path not at all, so that another clone hits the same cache; the
#   precompiled headers are taken as they are. The settings stay with the
#   folder, for later builds in it too.
kz_build_options() {
    kz_options=()
    if [ ! -f "$1/CMakeCache.txt" ] && command -v ninja >/dev/null; then
        kz_options+=(-G Ninja)
    fi
    if [ "${KZ_CCACHE:-1}" != 0 ] && command -v ccache >/dev/null; then
        local sloppiness=pch_defines,time_macros,include_file_mtime,include_file_ctime
        kz_options+=("-DCMAKE_CXX_COMPILER_LAUNCHER=env;CCACHE_BASEDIR=$PWD;CCACHE_NOHASHDIR=1;CCACHE_SLOPPINESS=$sloppiness;ccache")
    else
        kz_options+=(-UCMAKE_CXX_COMPILER_LAUNCHER)
    fi
}

kz_configure() {
    local build=$1
    shift
    kz_build_options "$build"
    cmake -S . -B "$build" "${kz_options[@]}" "$@"
}
