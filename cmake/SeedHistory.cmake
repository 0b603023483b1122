# Gives a program folder the carried draw history when it has no draw file: cmake -DFROM=FILE
# -DTO=FILE -P SeedHistory.cmake. A draw file there (downloaded, imported) is never replaced.
if(NOT EXISTS "${TO}" AND NOT IS_SYMLINK "${TO}")
    file(COPY_FILE "${FROM}" "${TO}")
endif()
