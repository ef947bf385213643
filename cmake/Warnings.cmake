# Every target of the project builds warning-free at -Wall -Wextra.
add_compile_options(-Wall -Wextra)
