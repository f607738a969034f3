// v.mod -- module manifest of the inventory tool
// NOTE: `v install` reads the dependencies below.
Module {
	name: 'inventory'
	description: 'Stock keeping for small shops, with a "dry run" mode'
	version: '1.4.0-beta.2'
	license: 'MIT'
	repo_url: 'https://github.com/example/inventory'
	vcs: 'git'
	dependencies: ['markdown', 'vsl']
	/* Optional fields
	   keep their defaults. */
}
