# Debian packages the build, the tests and the program need (sourced by run.sh and test.sh).
J7_BUILD_PACKAGES=(
  build-essential cmake ninja-build pkg-config python3
  qtbase5-dev qtbase5-dev-tools libqt5svg5-dev qttranslations5-l10n
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-liberation fonts-dejavu-core fontconfig locales poppler-utils
)
# Liberation Sans sets the report and the windows; the report's symbols that it lacks
# (⊥, ∥, ⇒) come from DejaVu Sans.

# What run.sh needs beyond the build: xvfb-run (with xauth) for a machine without a screen.
J7_RUN_PACKAGES=(xvfb xauth)

# The fuzzing build (tools/fuzz.sh): clang with libFuzzer and the sanitizer runtimes.
J7_FUZZ_PACKAGES=(clang libclang-rt-dev)
