// The page's script (site/kovarex.js, bundled from here by esbuild): loads the
// program and starts the page around it.

import { Core } from './core.js';
import { Page } from './page.js';

Core.load().then((core) => new Page(core, document.getElementById('stage')));
