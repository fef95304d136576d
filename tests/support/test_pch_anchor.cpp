// Gives the test programs' precompiled headers a target to be built in.
