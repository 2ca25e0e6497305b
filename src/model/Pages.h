#pragma once

// The program's pages, in the order both front ends show their tabs.
enum class EPage { Trail, Parameters, Evolution, Test, Genome, Self };
