/*
 * Defines the single appState, zeroed at start as static storage.
 */
#include "app/app_state.h"

AppState appState;
