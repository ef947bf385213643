# LLVM's linker links the large sanitized test binaries about three times faster than the GNU
# linkers; every test folder is an executable, so links are a growing share of a build. Without it
# the default linker serves.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" ONDREL_HAVE_LLD)
if(ONDREL_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()
