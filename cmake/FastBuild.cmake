# Build speed without changing what is built: ccache when installed, the mold or lld linker when
# installed, and precompiled Qt and standard headers (divoziz_precompile_headers).

if(DIVOZIZ_FAST_BUILD)
    find_program(DIVOZIZ_CCACHE ccache)
    if(DIVOZIZ_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
        # Paths below the source folder are hashed relative to it, so several checkouts share one
        # cache; the precompiled headers need the sloppiness ccache documents for them.
        set(CMAKE_CXX_COMPILER_LAUNCHER
            ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}/.. CCACHE_NOHASHDIR=1
            "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
            ${DIVOZIZ_CCACHE})
    endif()

    include(CheckLinkerFlag)
    foreach(linker mold lld)
        check_linker_flag(CXX -fuse-ld=${linker} DIVOZIZ_HAS_LINKER_${linker})
        if(DIVOZIZ_HAS_LINKER_${linker})
            add_link_options(-fuse-ld=${linker})
            break()
        endif()
    endforeach()
endif()

# The headers nearly every file of a target includes; parsed once per target.
function(divoziz_precompile_headers target)
    if(NOT DIVOZIZ_FAST_BUILD)
        return()
    endif()
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <functional> <memory> <optional> <string> <vector>
        <QByteArray> <QDate> <QHash> <QList> <QObject> <QString> <QStringList> ${ARGN})
endfunction()

# A target whose flags equal those of `donor` uses the donor's precompiled headers.
function(divoziz_reuse_precompiled_headers target donor)
    if(DIVOZIZ_FAST_BUILD)
        target_precompile_headers(${target} REUSE_FROM ${donor})
    endif()
endfunction()
