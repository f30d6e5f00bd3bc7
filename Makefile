# The two commands of the README: `make run` and `make test`; and `make clang`, which CI runs after
# `make test`: the whole tree compiled by clang, warnings counted as errors (its tests are not run).
# Each installs what a fresh Debian 12 machine lacks, then configures and builds with CMake and Ninja.

PACKAGES := g++ cmake ninja-build pkg-config qt6-base-dev libsqlite3-dev libjpeg-dev \
            fonts-wqy-microhei libgtest-dev libgmock-dev libbenchmark-dev poppler-utils \
            xvfb openbox xfwm4 dbus-x11 libx11-dev libxcb1-dev libxtst-dev libsm-dev
SUDO := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)
JOBS := $(shell nproc)

.PHONY: run test clang deps

run: deps
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORIN_TESTS=OFF -DQUORIN_BENCH=OFF
	cmake --build build/release --target quorin
	./build/release/app/quorin

test: deps
	cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1" -DQUORIN_SANITIZE=ON
	cmake --build build/test
	cd build/test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS) -LE case

clang: PACKAGES += clang
clang: deps
	cmake -S . -B build/clang -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 \
	  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
	cmake --build build/clang

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update && $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi
